#include "JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace assets {

namespace {

// libjpeg's default error handler calls exit(); this one jumps back to the decoder instead.
struct ErrorManager {
  jpeg_error_mgr base;  // first member: libjpeg sees an ErrorManager* as a jpeg_error_mgr*
  std::jmp_buf escape;
};

[[noreturn]] void JumpBack(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->escape, 1);
}

void Silent(j_common_ptr) {}

// Everything the decoder touches lives here, outside the frame that calls setjmp, so
// nothing in that frame changes between setjmp and a longjmp back to it.
struct Decoding {
  jpeg_decompress_struct cinfo{};
  ErrorManager errors{};
  QImage image;
};

// Returns false on any libjpeg error. Holds no objects with destructors of its own,
// since a longjmp skips them.
bool Run(Decoding& d, const unsigned char* data, unsigned long size) {
  d.cinfo.err = jpeg_std_error(&d.errors.base);
  d.errors.base.error_exit = JumpBack;
  d.errors.base.output_message = Silent;
  if (setjmp(d.errors.escape)) return false;

  jpeg_create_decompress(&d.cinfo);
  jpeg_mem_src(&d.cinfo, data, size);
  jpeg_read_header(&d.cinfo, TRUE);
  d.cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&d.cinfo);
  d.image = QImage(static_cast<int>(d.cinfo.output_width), static_cast<int>(d.cinfo.output_height),
                   QImage::Format_RGB888);
  if (d.image.isNull()) return false;
  while (d.cinfo.output_scanline < d.cinfo.output_height) {
    JSAMPROW row = d.image.scanLine(static_cast<int>(d.cinfo.output_scanline));
    jpeg_read_scanlines(&d.cinfo, &row, 1);
  }
  jpeg_finish_decompress(&d.cinfo);
  return true;
}

}  // namespace

QImage DecodeJpeg(QByteArrayView data) {
  if (data.isEmpty()) return {};
  Decoding d;
  const bool ok = Run(d, reinterpret_cast<const unsigned char*>(data.data()), static_cast<unsigned long>(data.size()));
  // Warnings mean damaged data that libjpeg patched up (a cut-off file comes out grey).
  const bool clean = ok && d.errors.base.num_warnings == 0;
  jpeg_destroy_decompress(&d.cinfo);
  if (!clean) return {};
  return d.image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace assets
