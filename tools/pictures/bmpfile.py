"""Uncompressed 24-bit Windows BMP writing."""

import struct

_FILE_HEADER_SIZE = 14
_INFO_HEADER_SIZE = 40
_PIXELS_PER_METRE = 2835  # 72 dots per inch


def encode(canvas):
    row_size = (canvas.width * 3 + 3) & ~3
    padding = bytes(row_size - canvas.width * 3)
    body = bytearray()
    for row in reversed(list(canvas.rows())):  # BMP rows run bottom-up
        for red, green, blue in row:
            body += bytes((blue, green, red))
        body += padding
    offset = _FILE_HEADER_SIZE + _INFO_HEADER_SIZE
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
    info_header = struct.pack(
        "<IiiHHIIiiII",
        _INFO_HEADER_SIZE,
        canvas.width,
        canvas.height,
        1,  # planes
        24,  # bits per pixel
        0,  # BI_RGB: no compression
        len(body),
        _PIXELS_PER_METRE,
        _PIXELS_PER_METRE,
        0,
        0,
    )
    return file_header + info_header + bytes(body)
