"""Single-image, 16-colour (4 bits a pixel) Windows icon writing."""

import struct

# The standard Windows 16-colour palette, in its usual index order.
STANDARD_PALETTE = [
    (0x00, 0x00, 0x00),  # black
    (0x80, 0x00, 0x00),  # maroon
    (0x00, 0x80, 0x00),  # green
    (0x80, 0x80, 0x00),  # olive
    (0x00, 0x00, 0x80),  # navy
    (0x80, 0x00, 0x80),  # purple
    (0x00, 0x80, 0x80),  # teal
    (0xC0, 0xC0, 0xC0),  # silver
    (0x80, 0x80, 0x80),  # grey
    (0xFF, 0x00, 0x00),  # red
    (0x00, 0xFF, 0x00),  # lime
    (0xFF, 0xFF, 0x00),  # yellow
    (0x00, 0x00, 0xFF),  # blue
    (0xFF, 0x00, 0xFF),  # fuchsia
    (0x00, 0xFF, 0xFF),  # aqua
    (0xFF, 0xFF, 0xFF),  # white
]

_INFO_HEADER_SIZE = 40
_DIRECTORY_SIZE = 6
_ENTRY_SIZE = 16


def encode(canvas):
    """Encodes the canvas, whose colours must all be in the standard palette, fully opaque."""
    index_of = {colour: index for index, colour in enumerate(STANDARD_PALETTE)}
    colour_row_size = ((canvas.width * 4 + 31) // 32) * 4
    mask_row_size = ((canvas.width + 31) // 32) * 4
    colours = bytearray()
    for row in reversed(list(canvas.rows())):  # rows run bottom-up
        packed = bytearray(colour_row_size)
        for x, colour in enumerate(row):
            if colour not in index_of:
                raise ValueError(f"colour {colour} is not in the 16-colour palette")
            packed[x // 2] |= index_of[colour] << (0 if x % 2 else 4)
        colours += packed
    transparency = bytes(mask_row_size * canvas.height)  # all zero: every pixel opaque
    palette = b"".join(bytes((blue, green, red, 0)) for red, green, blue in STANDARD_PALETTE)
    info_header = struct.pack(
        "<IiiHHIIiiII",
        _INFO_HEADER_SIZE,
        canvas.width,
        canvas.height * 2,  # an icon's height counts the colour bitmap and the mask
        1,
        4,
        0,
        len(colours) + len(transparency),
        0,
        0,
        len(STANDARD_PALETTE),
        0,
    )
    image = info_header + palette + bytes(colours) + transparency
    directory = struct.pack("<HHH", 0, 1, 1)  # reserved, type icon, one image
    entry = struct.pack(
        "<BBBBHHII",
        canvas.width,
        canvas.height,
        len(STANDARD_PALETTE),
        0,
        1,  # planes
        4,  # bits per pixel
        len(image),
        _DIRECTORY_SIZE + _ENTRY_SIZE,
    )
    return directory + entry + image
