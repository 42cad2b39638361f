/*
 * Makes libjpeg errors and warnings leave a decode by longjmp, and picks how far the decoder may
 * shrink a picture that must still cover a wanted size.
 */
#include "platform/imaging/JpegDecoding.h"

namespace murivista::jpeg {

namespace {

[[noreturn]] void Fail(j_common_ptr info) {
    auto* error = reinterpret_cast<ErrorExit*>(info->err);
    (*info->err->format_message)(info, error->text);
    // Whoever decodes must have called setjmp on `jump` first.
    std::longjmp(error->jump, 1);
}

// A warning (truncated or corrupt data) stops the decode too.
void FailOnWarning(j_common_ptr info, int level) {
    // Negative levels are warnings; the others are trace messages and are ignored.
    if (level < 0) {
        Fail(info);
    }
}

} // namespace

void UseErrorExit(jpeg_decompress_struct& info, ErrorExit& error) {
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = Fail;
    error.manager.emit_message = FailOnWarning;
}

unsigned CoveringDenominator(const jpeg_decompress_struct& info, int width, int height) {
    // Strongest reduction first: 4000 x 3000 for 600 x 400 fails at 8 (500 wide) and settles on 4
    // (1000 x 750).
    for (const unsigned denominator : {8u, 4u, 2u}) {
        const auto scaled = [&](JDIMENSION side) {
            return int((side + denominator - 1) / denominator);
        };
        if (scaled(info.image_width) >= width && scaled(info.image_height) >= height) {
            return denominator;
        }
    }
    return 1;
}

} // namespace murivista::jpeg
