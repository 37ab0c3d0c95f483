/*
 * Reads a command script line by line and drives a Simulation with it. wordsOf drops everything
 * after '#' and splits the rest on whitespace. carryOut dispatches on the first word to a handler,
 * which checks the argument count and parses any numbers before it touches the simulation. Handler
 * errors are thrown as ScriptError, and runScript catches them to report the line number and stop
 * with status 2. Blank and comment-only lines are skipped but still counted.
 */
#include "tools/sim/Script.h"

#include "tools/sim/Simulation.h"
#include "tools/sim/StateJson.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace sim {
namespace {

// A type of its own, so that runScript catches only the script's errors and lets any other
// exception pass out.
struct ScriptError {
    std::string message;
};

std::vector<std::string> wordsOf(const std::string& line) {
    // When the line has no '#', find returns npos and substr keeps the whole line.
    std::istringstream stream(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

std::optional<double> realOf(const std::string& word) {
    double value = 0;
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars must consume the whole word, so "1.5x" or an empty word fails. Infinities and
    // NaN, which from_chars can read from text such as "inf" or "nan", are refused as well.
    if (result.ec != std::errc() || result.ptr != word.data() + word.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<long long> wholeNumberOf(const std::string& word) {
    long long value = 0;
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    if (result.ec != std::errc() || result.ptr != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

void expectArguments(const std::vector<std::string>& words, std::size_t count,
                     const std::string& usage) {
    // count leaves out the command word itself, so `wait 10` has count 1 and two words.
    if (words.size() != count + 1) {
        throw ScriptError{"expected `" + usage + "`"};
    }
}

void draws(Simulation& simulation, const std::vector<std::string>& words) {
    if (words.size() < 2) {
        throw ScriptError{"expected `draws V1 V2 ...` with at least one value"};
    }
    std::vector<float> values;
    // Every value is checked before any is queued, so one bad value leaves the draw queue
    // untouched.
    for (std::size_t index = 1; index < words.size(); ++index) {
        const std::optional<double> value = realOf(words[index]);
        if (!value) {
            throw ScriptError{"draw `" + words[index] + "` is not a number"};
        }
        const float draw = static_cast<float>(*value);
        // The check is written as a negated range so that NaN also fails. It runs after the float
        // cast, so a double just below 1 that rounds to 1.0f is refused too.
        if (!(draw >= 0.0f && draw < 1.0f)) {
            throw ScriptError{"draw `" + words[index] + "` is outside [0, 1)"};
        }
        values.push_back(draw);
    }
    for (const float value : values) {
        simulation.queueDraw(value);
    }
}

void click(Simulation& simulation, const std::vector<std::string>& words) {
    // "start" and "end" are matched before any parsing, so `click start` is never read as a
    // position.
    if (words.size() == 2 && words[1] == "start") {
        simulation.clickStart();
        return;
    }
    if (words.size() == 2 && words[1] == "end") {
        simulation.clickEnd();
        return;
    }
    expectArguments(words, 2, "click start`, `click end` or `click X Y");
    const std::optional<double> x = realOf(words[1]);
    const std::optional<double> y = realOf(words[2]);
    if (!x || !y) {
        throw ScriptError{"click position `" + words[1] + " " + words[2] + "` is not two numbers"};
    }
    simulation.click(*x, *y);
}

void key(Simulation& simulation, const std::vector<std::string>& words) {
    expectArguments(words, 1, "key tab|space|enter");
    if (words[1] == "tab") {
        simulation.press(platform::Key::tab);
    } else if (words[1] == "space") {
        simulation.press(platform::Key::space);
    } else if (words[1] == "enter") {
        simulation.press(platform::Key::enter);
    } else {
        throw ScriptError{"unknown key `" + words[1] + "`"};
    }
}

void wait(Simulation& simulation, const std::vector<std::string>& words) {
    expectArguments(words, 1, "wait MS");
    const std::optional<long long> milliseconds = wholeNumberOf(words[1]);
    if (!milliseconds || *milliseconds < 0) {
        throw ScriptError{"wait `" + words[1] + "` is not a whole number of milliseconds >= 0"};
    }
    // Checking against longestWait keeps now() + milliseconds inside the clock's range when
    // Simulation::wait computes its target.
    if (*milliseconds > simulation.longestWait()) {
        throw ScriptError{"wait `" + words[1] + "` would take the clock past its range"};
    }
    simulation.wait(*milliseconds);
}

void carryOut(Simulation& simulation, const std::vector<std::string>& words, std::ostream& output) {
    const std::string& command = words.front();
    if (command == "draws") {
        draws(simulation, words);
    } else if (command == "click") {
        click(simulation, words);
    } else if (command == "key") {
        key(simulation, words);
    } else if (command == "close") {
        expectArguments(words, 0, "close");
        simulation.close();
    } else if (command == "wait") {
        wait(simulation, words);
    } else if (command == "state") {
        expectArguments(words, 0, "state");
        // Each state command writes one JSON object on a line of its own.
        output << stateJson(simulation) << '\n';
    } else {
        throw ScriptError{"unknown command `" + command + "`"};
    }
}

} // namespace

int runScript(Simulation& simulation, std::istream& input, std::ostream& output,
              std::ostream& errors) {
    std::string line;
    // lineNumber counts every line read, blank and comment lines included, so a reported number
    // matches the script's own line.
    for (int lineNumber = 1; std::getline(input, line); ++lineNumber) {
        const std::vector<std::string> words = wordsOf(line);
        if (words.empty()) {
            continue;
        }
        try {
            carryOut(simulation, words, output);
        } catch (const ScriptError& error) {
            // Output is flushed first so that any state lines written before the failing line come
            // out ahead of the error message.
            output.flush();
            errors << "blipfront-sim: line " << lineNumber << ": " << error.message << '\n';
            return 2;
        }
    }
    return 0;
}

} // namespace sim
