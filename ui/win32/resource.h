// Numbers of the resources in korvandel.rc that code names by number. The
// pictures are named by their artwork's file name (LoadPicture).
#ifndef KORVANDEL_UI_WIN32_RESOURCE_H_
#define KORVANDEL_UI_WIN32_RESOURCE_H_

// The program's icon: the first icon group, which Explorer, the taskbar and
// the Start menu show.
#define IDI_PROGRAM 1

#endif  // KORVANDEL_UI_WIN32_RESOURCE_H_
