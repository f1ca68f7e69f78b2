/*
 * Converts a picture to packed RGB, passes it row by row through libjpeg into a growing memory
 * buffer and returns a copy of the result. libjpeg dictates the order: error handler, create,
 * destination, parameters, start, rows, finish, destroy.
 */
#include "JpegWriter.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace art {

namespace {

// The generator has no use for a half-written page: any libjpeg error ends it.
[[noreturn]] void FailEncoding(j_common_ptr cinfo) {
  (*cinfo->err->output_message)(cinfo);
  std::exit(EXIT_FAILURE);
}

}  // namespace

QByteArray EncodeBaselineJpeg(const QImage& image, int quality) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr errors{};
  cinfo.err = jpeg_std_error(&errors);
  errors.error_exit = FailEncoding;
  jpeg_create_compress(&cinfo);

  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
  cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // Reads in_color_space and resets quality and sampling, so it must follow the former and precede
  // the latter.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  // Full-resolution colour keeps the edges of the black letters clean.
  for (int c = 0; c < cinfo.num_components; ++c) {
    cinfo.comp_info[c].h_samp_factor = 1;
    cinfo.comp_info[c].v_samp_factor = 1;
  }
  cinfo.optimize_coding = TRUE;

  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    // QImage pads rows to four bytes (5 pixels take 16 bytes, not 15), so each row's address is
    // looked up.
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);

  QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
  // libjpeg allocated this with malloc and leaves it to the caller.
  std::free(buffer);
  return bytes;
}

}  // namespace art
