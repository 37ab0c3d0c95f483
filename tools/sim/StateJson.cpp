/*
 * Renders a snapshot of a Simulation as a single-line JSON object: the game variables, sprites,
 * captions, timers, focus, beep count and end flag. Small helpers each produce one JSON value: a
 * shortest-form float, a boolean, a quoted string, a sprite as [left, top, visible] and a timer as
 * [interval, enabled]. stateJson appends the fields in a fixed order, so the same state always
 * produces the same text.
 */
#include "tools/sim/StateJson.h"

#include "tools/sim/Simulation.h"

#include <charconv>
#include <system_error>

namespace sim {
namespace {

// Shortest text that reads back to the same single-precision value.
std::string number(float value) {
    char buffer[32];
    // Without a precision argument, to_chars writes the shortest text that reads back to the same
    // float, so 0.1f comes out as "0.1". The 32-character buffer holds any float written this way.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string boolean(bool value) {
    return value ? "true" : "false";
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // A backslash goes before each quote or backslash, so the text a"b comes out as "a\"b".
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

std::string sprite(const platform::Image& image) {
    return "[" + number(image.left()) + "," + number(image.top()) + "," + boolean(image.visible()) +
           "]";
}

std::string timer(const platform::Timer& timer) {
    return "[" + std::to_string(timer.interval()) + "," + boolean(timer.enabled()) + "]";
}

} // namespace

std::string stateJson(const Simulation& simulation) {
    const form::Form1& form = simulation.form();
    const form::GameState state = form.variables();

    std::string json = "{\"t\":" + std::to_string(simulation.now());
    json += ",\"idle\":" + std::to_string(state.idle);
    json += ",\"lives\":" + std::to_string(state.lives);
    json += ",\"score\":" + std::to_string(state.score);
    json += ",\"stage\":" + std::to_string(state.stage);
    json += ",\"bossLife\":" + std::to_string(state.bossLife);
    json += ",\"bossDir\":" + std::to_string(state.bossDir);
    json += ",\"fighterDir\":" + std::to_string(state.fighterDir);
    json += ",\"pick\":" + std::to_string(state.pick);
    json += ",\"tamaLive\":[";
    for (std::size_t slot = 0; slot < state.tamaLive.size(); ++slot) {
        // Only the first element has no comma before it, which gives arrays such as [1,0,0].
        json += (slot == 0 ? "" : ",") + std::to_string(state.tamaLive[slot]);
    }
    json += "],\"sprites\":{\"fighter\":" + sprite(form.fighter);
    json += ",\"boss\":" + sprite(form.boss);
    json += ",\"Image1\":" + sprite(form.Image1);
    json += ",\"Image2\":" + sprite(form.Image2);
    json += ",\"Image3\":" + sprite(form.Image3);
    json += ",\"tama\":[";
    for (std::size_t slot = 0; slot < form.tama.size(); ++slot) {
        json += (slot == 0 ? "" : ",") + sprite(form.tama[slot]);
    }
    json += "]},\"captions\":{\"Label4\":" + quoted(form.Label4.caption());
    json += ",\"Label5\":" + quoted(form.Label5.caption());
    json += ",\"Label6\":" + quoted(form.Label6.caption());
    json += "},\"timers\":{";
    // Timers appear in the order form.timers() returns them, each keyed by its own name.
    const auto timers = form.timers();
    for (std::size_t index = 0; index < timers.size(); ++index) {
        json +=
            (index == 0 ? "" : ",") + quoted(timers[index]->name()) + ":" + timer(*timers[index]);
    }
    json += "},\"focus\":" + quoted(form.focusName());
    json += ",\"beeps\":" + std::to_string(simulation.system().beepCount());
    json += ",\"ended\":" + boolean(simulation.system().ended());
    return json + "}";
}

} // namespace sim
