"""A small fixed-seed random generator, so the pictures come out the same on every Python."""


class Random:
    def __init__(self, seed):
        self.state = (seed * 0x9E3779B9 + 0x7F4A7C15) & 0xFFFFFFFF or 1

    def next_u32(self):
        # xorshift32
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x

    def uniform(self):
        """A number in [0, 1)."""
        return self.next_u32() / 4294967296.0

