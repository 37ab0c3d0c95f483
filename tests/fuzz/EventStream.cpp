/*
 * Turns any byte string into a sequence of simulated game inputs for fuzzing, so every input is a
 * valid stream. `ByteReader` hands out bytes in order and returns 0 once they run out, so a short
 * or truncated input still decodes. `playOne` spends one selector byte, plus whatever operands its
 * case needs, on one action against the `sim::Simulation`. `playEventStream` repeats this until
 * the bytes are used up, calling `afterEvent` after every action.
 */
#include "tests/fuzz/EventStream.h"

#include "tools/sim/Simulation.h"

namespace fuzz {
namespace {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool empty() const { return next_ >= bytes_.size(); }
    std::uint8_t byte() { return empty() ? 0 : bytes_[next_++]; }
    // Joins two bytes into a value from 0 to 65535.
    int word() { return byte() | (byte() << 8); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t next_ = 0;
};

void playOne(sim::Simulation& simulation, ByteReader& reader) {
    form::Form1& form = simulation.form();
    // Twelve selectors: 11 falls to the default branch, and 3/4 and 7/8 share actions, which gives
    // waits and boss clicks double weight.
    switch (reader.byte() % 12) {
    case 0:
        simulation.clickStart();
        break;
    case 1: // anywhere, a little beyond the play area too
        // x comes out in -200..5399 and y in -200..7199.
        simulation.click(reader.word() % 5600 - 200, reader.word() % 7400 - 200);
        break;
    case 2: {
        const platform::Key keys[] = {platform::Key::tab, platform::Key::space,
                                      platform::Key::enter};
        simulation.press(keys[reader.byte() % 3]);
        break;
    }
    case 3:
    case 4:
        // Short waits of 0 to 1020, in steps of 4.
        simulation.wait(reader.byte() * 4);
        break;
    case 5:
        simulation.wait(3000);
        break;
    case 6: {
        // 24 bits at most, so the largest value, 16777215, divided by 2^24 gives 0.99999994, which
        // stays below 1.
        const int value = reader.word() | (reader.byte() << 16);
        simulation.queueDraw(float(value) / 16777216.0f);
        break;
    }
    case 7:
    case 8: // on the boss, where the player aims
        simulation.click(form.boss.left() + reader.word() % 3510,
                         form.boss.top() + reader.word() % 1860);
        break;
    case 9: { // on a bullet
        const platform::Image& bullet = form.tama[reader.byte() % form::bulletSlots];
        simulation.click(bullet.left() + reader.byte() % 300, bullet.top() + reader.byte() % 300);
        break;
    }
    case 10:
        // Needs two 0xFF bytes. Exhausted input reads 0 here, so it never ends the game.
        if (reader.word() == 0xFFFF) { // rarely: the game ends
            simulation.clickEnd();
        }
        break;
    default:
        if (reader.word() == 0xFFFF) {
            simulation.close();
        }
        break;
    }
}

} // namespace

void playEventStream(sim::Simulation& simulation, std::span<const std::uint8_t> bytes,
                     const std::function<bool()>& afterEvent) {
    ByteReader reader(bytes);
    // Each pass takes at least the selector byte, so the loop always ends.
    while (!reader.empty()) {
        playOne(simulation, reader);
        if (!afterEvent()) {
            return;
        }
    }
}

} // namespace fuzz
