#include "engine/audio/alsa_messages.h"

#ifdef TILTWICK_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace tiltwick::engine {

#ifdef TILTWICK_HAVE_ALSA
namespace {
void ignore(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

// libasound is one library in the process, so the one SDL opens has this handler too.
void dropAlsaMessages() { snd_lib_error_set_handler(&ignore); }
#else
void dropAlsaMessages() {}
#endif

}  // namespace tiltwick::engine
