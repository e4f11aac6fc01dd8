<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>korvandel</name>
    <message>
        <extracomment>ui/PopupMenu.h; &apos;&amp;&apos; marks the shortcut letter: keep one &apos;&amp;&apos; before a letter</extracomment>
        <source>Varnholt &amp;Web site</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; &apos;&amp;&apos; marks the shortcut letter: keep one &apos;&amp;&apos; before a letter</extracomment>
        <source>Korvandel &amp;Update Page</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; &apos;&amp;&apos; marks the shortcut letter: keep one &apos;&amp;&apos; before a letter</extracomment>
        <source>Con&amp;tact With Varnholt</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; &apos;&amp;&apos; marks the shortcut letter: keep one &apos;&amp;&apos; before a letter</extracomment>
        <source>E&amp;xit From Korvandel</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; &apos;&amp;&apos; marks the shortcut letter: keep one &apos;&amp;&apos; before a letter</extracomment>
        <source>Korvandel &amp;Help</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; &apos;&amp;&apos; marks the shortcut letter: keep one &apos;&amp;&apos; before a letter</extracomment>
        <source>&amp;About Korvandel</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; &apos;&amp;&apos; marks the shortcut letter: keep one &apos;&amp;&apos; before a letter</extracomment>
        <source>&amp;Go Online</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; &apos;&amp;&apos; marks the shortcut letter: keep one &apos;&amp;&apos; before a letter</extracomment>
        <source>&amp;Configurations</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; &apos;&amp;&apos; marks the shortcut letter: keep one &apos;&amp;&apos; before a letter</extracomment>
        <source>Clean &amp;Free Space...</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; &apos;&amp;&apos; marks the shortcut letter: keep one &apos;&amp;&apos; before a letter</extracomment>
        <source>Wipe &amp;Trash...</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Are You Sure To Wipe Selected Files From Disk?</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Are You Sure To Remove Selected File(s) From List?</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Are You Sure To Remove All Selected File(s) From List?</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Are You Sure To Exit From Varnholt Korvandel 2003?</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Configuration Saved Successfully.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Select File(s)</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Select The Folder Whose Free Space To Clean</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>The Trash Is Empty.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>not wiped: the run was stopped before it</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp, ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Physical Memory:</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp, ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Momory Available To Windows:</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp, ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Used Memory:</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp, ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Memory Usage:</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Version: 2003 Released </source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>No Web Browser Could Be Started To Open %1.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>No Mail Program Could Be Started To Write To %1.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Cleaning Free Space, </source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp</extracomment>
        <source>overwriting the journal</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>, about </source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> left</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> (other programs may find the disk full until the end)</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>The free space of the file system that holds </source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> was not cleaned: </source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> (the file system discards its free blocks only for an administrator)</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> (the file system or its device takes no discards)</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp</extracomment>
        <source>. Every block written was given back.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Clean The Free Space Of The File System That Holds </source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Cleaning of the free space of </source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> was stopped: every block written was given back.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>The free space of </source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> was cleaned.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Method: </source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Reached: </source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> bytes) discarded, as the file system counts them.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> bytes) of zeros on the device.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Not reached: </source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> bytes): </source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Journal: </source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Not cleared: </source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Cleaning of the free space of %1 was stopped: every block written was given back.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The free space of %1 was cleaned.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Reached: %1, by %2.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Not reached: %1: %2.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp</extracomment>
        <source>Some traces of deleted files may remain: see More Details.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>file was</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>files were</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Wiping the Trash was stopped: %1 wiped and %2 left in place, the one in progress perhaps partly overwritten.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>was</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>were</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Nothing in the Trash was wiped:</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The Trash was not wiped completely: %1 wiped, %2 not.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The Trash was wiped: %1 overwritten and deleted.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>The files not wiped are in the list, marked, with the reason.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>... and %1 more.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The Trash Holds No Items, But %1 Of Earlier Ones. Are You Sure To Wipe Them From Disk?</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Record</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Records</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The Trash Holds %1. Are You Sure To Wipe Everything In It From Disk?</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Item</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Items</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp, ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>There Is No Selected File.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> Selected File(s).</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp</extracomment>
        <source>The File Was Wiped.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>All %1 Files Wiped.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>%1 Of %2 Files Wiped; %3 Left In The List.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Stopped: %1</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp</extracomment>
        <source>Normal</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp</extracomment>
        <source>Risky</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp</extracomment>
        <source>Failed</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>%1: %2</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>%1, %2</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit2.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>about %1 s left</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit2.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>about %1 min left</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit2.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>about %1 h %2 min left</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit2.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Wiping %1 (%2 of %3)</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit2.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Wiping %1 (%2 of %3), %4</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/Unit2.h</extracomment>
        <source>Are You Sure To Abort The Wipe Operation?</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/qt/Form1.ui, ui/win32/Dialogs.cpp, ui/win32/Form1_options.cpp, ui/win32/Form1_wipe.cpp</extracomment>
        <source>More Details...</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>Fewer Details</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>Warning</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>Confirm</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>Information</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>All Files</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.h, ui/qt/Form1.ui, ui/win32/Dialogs.cpp, ui/win32/Form1.cpp, ui/win32/Program.cpp</extracomment>
        <source>Varnholt Korvandel 2003</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Wipe Page</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp; Keep each run of blanks: another label stands in it</extracomment>
        <source>You can press       or drag and drop files or folders to the following list and</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp; Keep each run of blanks: another label stands in it</extracomment>
        <source>Press                              to wipe them from disk.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Start Wiping</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the help on the Wipe page.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>File List</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>The files to wipe. Each row tells its path, its mark (Normal, Risky or Failed) and the mark&apos;s reason.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Add File(s) To List.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the file dialog (Insert).</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Remove Selected File(s) From List.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Removes the selected rows from the list; the files stay on the disk (Delete).</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Clear File(s) List.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Removes every row from the list; the files stay on the disk.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Start To Delete Files.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Show Related Help.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Options Page</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; Keep each run of blanks: another label stands in it; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>You can choose                                              or set                  </source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Confirmation Messages</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Deleting Options</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>To increase the operation security.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the help on the Options page.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>[Deleting Options]</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; &apos;&amp;&apos; marks the shortcut letter: keep one &apos;&amp;&apos; before a letter</extracomment>
        <source>&amp;Clear Magnetic Data By Overwrite (Recommended)</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Overwrite Times:</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>How many times each file is overwritten, 1 to 3.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; &apos;&amp;&apos; marks the shortcut letter: keep one &apos;&amp;&apos; before a letter</extracomment>
        <source>&amp;Verify By Reading Back</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; &apos;&amp;&apos; marks the shortcut letter: keep one &apos;&amp;&apos; before a letter</extracomment>
        <source>&amp;Always Save Log File For Last Action</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>[Confirmations]</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; &apos;&amp;&apos; marks the shortcut letter: keep one &apos;&amp;&apos; before a letter</extracomment>
        <source>&amp;Deleting Files</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; &apos;&amp;&apos; marks the shortcut letter: keep one &apos;&amp;&apos; before a letter</extracomment>
        <source>Clearing The &amp;File List</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; &apos;&amp;&apos; marks the shortcut letter: keep one &apos;&amp;&apos; before a letter</extracomment>
        <source>&amp;Remove Items From List</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; &apos;&amp;&apos; marks the shortcut letter: keep one &apos;&amp;&apos; before a letter</extracomment>
        <source>E&amp;xit To Windows</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; &apos;&amp;&apos; marks the shortcut letter: keep one &apos;&amp;&apos; before a letter</extracomment>
        <source>&amp;Operation Stop</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Puts the default settings on the page and saves them.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Load Defaults</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Saves the settings on this page.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Save Settings</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>About Page</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Korvandel</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Double-click opens the web site.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>For Win 95/98/SE/ME/NT/2000/XP</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Web site:</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the web site (F7).</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Updates:</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the update page.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>E-mail:</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Writes a message to the maker (F8).</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Double-click opens the update page.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Program Menu</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the program menu: right click, Shift+F10 or the Menu key. A double click closes the program.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>About Korvandel</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Shows the About page (F5).</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Configurations</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Shows the Options page (F3).</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Wiping Page</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Shows the Wipe page (F2).</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Minimize</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Minimizes the program (F6).</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Help</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the help topics (F1).</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Close</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Closes the program (F10).</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui, ui/win32/Form2.cpp</extracomment>
        <source>Wiping...</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui</extracomment>
        <source>Stops the run (Escape).</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui, ui/win32/Form2.cpp; &apos;&amp;&apos; marks the shortcut letter: keep one &apos;&amp;&apos; before a letter</extracomment>
        <source>&amp;Stop</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui</extracomment>
        <source>Wiping</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui, ui/win32/Form2.cpp</extracomment>
        <source>File Progress</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui</extracomment>
        <source>How much of the file in progress is done.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui, ui/win32/Form2.cpp</extracomment>
        <source>Total Progress</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui</extracomment>
        <source>How many of the run&apos;s files are done.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Contents</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Index</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Search</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Type the first letters of a word</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>&lt; Back</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Forward &gt;</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp; Keep each run of blanks: another label stands in it; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Usage: korvandel [--] [FILE|FOLDER]...
       korvandel --wipe-trash
Opens the Korvandel window with the files and folders in its list, as if
they had been dropped on it: a folder adds every file below it. When
Korvandel already runs for this user, they are added to its list instead.
Nothing is wiped until Start Wiping is pressed.

  --wipe-trash  ask in the window whether to wipe everything in the Trash,
                as &quot;Wipe Trash...&quot; in the menu of the program picture does
  --help        show this text
  --version     show the version
  --            end of options: every later argument is a file or folder
</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp, ui/win32/Program.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp, ui/win32/Program.cpp</extracomment>
        <source>: no such file or folder</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp</extracomment>
        <source>the running Korvandel did not answer; try again when it is free</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>cannot open %1; items given to a later korvandel open a window of their own</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp</extracomment>
        <source>no display found (DISPLAY is not set); start it in a desktop session or under xvfb-run</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Translator.cpp; &apos;&amp;&apos; marks the shortcut letter: keep one &apos;&amp;&apos; before a letter</extracomment>
        <source>&amp;Yes</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Translator.cpp</extracomment>
        <source>Cancel</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/qt/Translator.cpp</extracomment>
        <source>OK</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/win32/Form1.cpp</extracomment>
        <source>Korvandel is finishing the file it is wiping.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep each run of blanks: another label stands in it</extracomment>
        <source>Usage: korvandel [--] [FILE|FOLDER]...
       korvandel --wipe-trash

Opens the Korvandel window with the files and folders in its list, as if they had been dropped on it: a folder adds every file below it. When Korvandel already runs, they are added to its list instead. Nothing is wiped until Start Wiping is pressed.

--wipe-trash asks in the window whether to wipe everything in the Recycle Bin, as &quot;Wipe Trash...&quot; in the menu of the program picture does.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>a program</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep every %1..%9: each is replaced by a name or a number; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> (process %1)</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>it runs as another user.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>it is not Korvandel.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>it runs at a lower integrity level than this Korvandel, as a sandboxed program does.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>it could not be checked to be Korvandel.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Korvandel seems to run already, but the files and folders were not handed to it: the program that answered, </source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>, was refused because </source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>

They are in this window instead. This window does not take files from other Korvandel windows.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>The running Korvandel did not answer; try again when it is free.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/file_list.h</extracomment>
        <source>reached through a symbolic link</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/file_list.h</extracomment>
        <source>it is a device; this program wipes files</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/file_list.h</extracomment>
        <source>it is a kernel pseudo file, not data on a disk</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/file_list.h</extracomment>
        <source>partly overwritten by a stopped run</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>names in NTFS&apos;s $LogFile and USN journal</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>names in the MFT records of deleted files</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>deleted data and names in blocks only root&apos;s cleaning reaches</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>deleted data and names in blocks XFS keeps for itself</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>old copies in cells the flash drive hides</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>old copies that copy-on-write and snapshots keep</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>copies on the server, which only it can clean</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>deleted data and names in free space, which is not cleaned here</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>the XFS log</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>the file system&apos;s journal</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>the run was stopped before it had gone round</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>the system does not tell enough of it to go round it</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>fill with zeros</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>discard (FITRIM)</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>none</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>reaching the folder</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>inspecting the file system</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>creating a fill file</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>filling</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>flushing</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>discarding</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>syncing the file system</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>lowering the file system&apos;s own reserve</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>putting back the file system&apos;s own reserve</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>clearing the journal</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp, engine/shredder.cpp</extracomment>
        <source>failed</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>reserved for the administrator, and deleted data and names may sit there: run as root to reach it</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>beyond this user&apos;s disk quota</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>kept by the file system for its own structures: no file can take it, so old data there stays until the file system uses it</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>kept back by the file system for its own use, and deleted data and names may sit there: a run as root lowers this reserve for the fill</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>taken during the run, but not known to hold zeros: the fill files&apos; own block lists, writes the file system could not place, or other programs&apos; files</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>still free at the end: freed by other programs after the fill ended, or held back by the file system</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>not reached: the run was stopped</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>not reached: the fill ended early</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>not reached</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>A discard drops the drive&apos;s mapping of the freed blocks: reading them back gives zeros or nothing. It is no sanitize: the drive may keep the old content in cells it hides until it reuses them.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>The loop device gave the freed blocks back to the file system that holds its backing file; their old content now lies in that file system&apos;s free space, which this run did not clean.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>File systems count discards differently: ext4 counts the free blocks it discarded and skips what it has discarded since it was mounted, so a second run may count little; XFS counts the whole range it went through.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>On flash, the zeros go to cells the drive chooses: old copies may stay in cells it hides.</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>cleared (checkpoint with zero-out)</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>cleared (checkpoint with discard)</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/name_hiding.cpp</extracomment>
        <source>it could not be renamed first</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/name_hiding.cpp</extracomment>
        <source>the free entries of its folder could not all be overwritten</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/name_hiding.cpp</extracomment>
        <source>the file system keeps names in its file records, folder index and journal</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/name_hiding.cpp</extracomment>
        <source>its file system keeps the names of deleted files in its file records, folder index and journal: old names may remain on the disk</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/name_hiding.h</extracomment>
        <source>its old name may remain on the disk</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>copy-on-write file system</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>network file system</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>inline data</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>shared blocks</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>the journal may keep copies of its blocks</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>on flash storage: old copies may stay in cells the drive hides</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>FUSE file system: where the data goes is up to the program behind it</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it is a symbolic link: only the link itself is removed</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it is a reparse point: a link, or data that a file-system filter keeps its own way</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it is one of this program&apos;s own files</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it lies in this program&apos;s own folder</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it lies in the system&apos;s own folders</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>its file system could not be asked</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>done</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot reach its folder</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot wipe it</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>left alone</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot make it writable</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot open it</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>overwrite failed</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot cut it to zero length</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot delete it</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not reach its folder</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not wipe it</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not make it writable</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not open it</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not overwrite it</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not cut it to zero length</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not delete it</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <extracomment>platform/translation.cpp; Translate only what follows &apos;}&apos;: the thousands separator of the language (&apos;,&apos; &apos;.&apos; &apos; &apos; or a no-break space)</extracomment>
        <source>{thousands separator},</source>
        <translation type="unfinished"/>
    </message>
</context>
</TS>
