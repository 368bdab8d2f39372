/*
 * Places the archive in read-only data at assembly time and returns the bytes between the labels
 * around it.
 */
#include "engine/assets/EmbeddedArchive.h"

asm(".pushsection .rodata\n"
    "zorbArchiveBegin: .incbin \"" ZORB_EMBEDDED_ARCHIVE
    "\"\n"
    "zorbArchiveEnd:\n"
    ".popsection\n");

extern "C" [[gnu::visibility("hidden")]] const uint8_t zorbArchiveBegin[], zorbArchiveEnd[];

namespace zorb {

ByteView EmbeddedArchive() {
    return {+zorbArchiveBegin, +zorbArchiveEnd};
}

}  // namespace zorb
