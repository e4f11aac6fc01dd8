// How the platform's default error display words a message.
#ifndef KORVANDEL_SETTINGS_ERROR_DISPLAY_H_
#define KORVANDEL_SETTINGS_ERROR_DISPLAY_H_

#include <string>
#include <string_view>

namespace kv {

// `message` as the error box shows it: with a period appended when its last
// character sorts after "." (so "... integer value" gains one and
// "... for 'Overwrite'" does not); unchanged when empty. Characters compare
// by their code, and every non-ASCII character sorts after ".".
std::string ErrorDisplayText(std::string_view message);

}  // namespace kv

#endif  // KORVANDEL_SETTINGS_ERROR_DISPLAY_H_
