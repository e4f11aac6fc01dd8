// The version of the program that this build makes.
#ifndef KORVANDEL_ENGINE_PROGRAM_VERSION_H_
#define KORVANDEL_ENGINE_PROGRAM_VERSION_H_

namespace kv {

// The project's version ("1.4.0"), as the build gave it; the same in every
// program and library of one build.
const char* ProgramVersion();

}  // namespace kv

#endif  // KORVANDEL_ENGINE_PROGRAM_VERSION_H_
