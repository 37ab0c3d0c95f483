// blipfront-sim as a program: its commands, its output and its exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Outcome of one driver run: status is the exit code, or -1 when the process ended some other way
// or could not be started; output holds what went to standard output and errors holds what went to
// standard error.
struct SimRun {
    int status = -1;
    std::string output;
    std::string errors;
};

// Reads the whole file byte for byte through stream-buffer iterators, so line breaks stay as
// written; a file that cannot be opened gives an empty string.
std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Runs the driver on a script and collects what it printed and how it ended.
SimRun runSim(const std::string& script) {
    // The process id keeps names apart between test processes running at once, and the counter
    // keeps them apart between runs in one process, e.g. sim_tests_<pid>_1 and then
    // sim_tests_<pid>_2.
    static int runs = 0;
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() /
        ("sim_tests_" + std::to_string(getpid()) + "_" + std::to_string(++runs));
    const std::filesystem::path input = base.string() + ".in";
    const std::filesystem::path errors = base.string() + ".err";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the driver is started to read the file.
    std::ofstream(input) << script;

    // BLIPFRONT_SIM must be a string literal, because it is joined to the neighbouring literals at
    // compile time; the single quotes keep paths with spaces whole for the shell, and standard
    // error goes to a file so that only standard output comes through the pipe.
    const std::string command =
        "'" BLIPFRONT_SIM "' < '" + input.string() + "' 2> '" + errors.string() + "'";
    SimRun run;
    FILE* pipe = popen(command.c_str(), "r");
    // A failed start is recorded as a non-fatal failure, and the caller gets status -1 with empty
    // texts.
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return run;
    }
    char buffer[4096];
    // Reads until fread returns 0 at end of stream, so all of standard output is collected before
    // pclose waits for the driver.
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        run.output.append(buffer, read);
    }
    const int waitStatus = pclose(pipe);
    // pclose gives a wait status, and WEXITSTATUS means something only when WIFEXITED holds, so a
    // driver killed by a signal is reported as -1.
    run.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    // The errors file is read only after pclose, when the driver has finished writing it.
    run.errors = contentsOf(errors);
    std::filesystem::remove(input);
    std::filesystem::remove(errors);
    return run;
}

// The state right after the load, key by key.
const std::string loadedState =
    R"({"t":0,"idle":-1,"lives":3,"score":0,"stage":1,"bossLife":10,"bossDir":1,)"
    R"("fighterDir":1,"pick":0,"tamaLive":[0,0,0,0,0,0,0,0,0,0,0,0,0],)"
    R"("sprites":{"fighter":[2200,6120,true],"boss":[840,120,false],)"
    R"("Image1":[840,2280,false],"Image2":[840,2160,false],"Image3":[1200,5520,false],)"
    R"("tama":[[2400,840,false],[2040,840,false],[960,840,false],[2880,840,false],)"
    R"([480,840,false],[1680,840,false],[3360,840,false],[3720,840,false],)"
    R"([4080,840,false],[4440,840,false],[1320,840,false],[4800,840,false],)"
    R"([120,840,false]]},)"
    R"("captions":{"Label4":"3","Label5":"0","Label6":"1"},)"
    R"("timers":{"Timer1":[100,false],"Timer2":[800,false],"Timer3":[50,false],)"
    R"("Timer4":[3000,false],"Timer5":[100,false],"Timer6":[3000,false]},)"
    R"("focus":"Picture1","beeps":0,"ended":false})";

// The text of a sprite's field in a state line: "name":[Left,Top,Visible].
std::string spriteText(const std::string& state, const std::string& name) {
    // The key ends in ":[" so that a name is not found inside a longer one: "fighter" matches
    // "fighter":[ but not "fighterDir":1.
    const std::string key = "\"" + name + "\":[";
    const std::size_t start = state.find(key);
    // An unknown name gives an empty string, which then fails any comparison with a position.
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t from = start + key.size();
    // Takes the text up to the first ']' after the key, so "Image3":[120,840,true] gives
    // 120,840,true.
    return state.substr(from, state.find(']', from) - from);
}

TEST(SimState, PrintsEveryKeyOnOneLine) {
    const SimRun run = runSim("state\n");
    EXPECT_EQ(run.status, 0);
    // Compares the whole output, so the line must match key order, spacing and the single trailing
    // line break exactly.
    EXPECT_EQ(run.output, loadedState + "\n");
    EXPECT_EQ(run.errors, "");
}

TEST(SimState, ReflectsAClickOnABullet) {
    const SimRun run = runSim("click start\n"
                              "draws 0 0.99999994  # boss hidden, slot 12\n"
                              "wait 800\n"
                              "click 270 990\n"
                              "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    // idle is 0 after the start click, against -1 in the loaded state, and t shows the clock
    // stopped exactly at the end of the wait.
    EXPECT_NE(run.output.find(R"("t":800,"idle":0,)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(R"("score":10,)"), std::string::npos);
    EXPECT_EQ(spriteText(run.output, "Image3"), "120,840,true");
    EXPECT_NE(run.output.find(R"("Label5":"10")"), std::string::npos);
    EXPECT_NE(run.output.find(R"("Timer3":[50,true])"), std::string::npos);
    EXPECT_NE(run.output.find(R"("focus":"Picture1")"), std::string::npos);
}

TEST(SimState, PrintsPositionsInTheirShortestExactForm) {
    // A boss hit puts the spark at a fraction of a twip.
    const SimRun run = runSim("click start\n"
                              "draws 0.9 0\n"
                              "wait 800\n"
                              "draws 0.5003 0.1234567\n"
                              "click 4240 370\n"
                              "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    // The spark is Image3; its text is split at the first and the last comma into Left and Top.
    const std::string spark = spriteText(run.output, "Image3");
    const std::string leftText = spark.substr(0, spark.find(','));
    const std::string topText =
        spark.substr(leftText.size() + 1, spark.rfind(',') - leftText.size() - 1);

    // Computed in double and rounded once to float, as the game stores a place; the second draw
    // gives Left across 3000 twips from 840, and the first gives Top across 1000 twips from the
    // boss's top of 360.
    const float left = static_cast<float>(840 + double(0.1234567f) * 3000);
    const float top = static_cast<float>(360 + double(0.5003f) * 1000);
    for (const auto& [text, expected] : {std::pair{leftText, left}, std::pair{topText, top}}) {
        SCOPED_TRACE(text);
        float parsed = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // from_chars must use up the whole text, so a trailing character or exponent junk fails
        // here.
        EXPECT_EQ(result.ptr, text.data() + text.size());
        EXPECT_EQ(parsed, expected);
        char shortest[32];
        // to_chars with no format or precision gives the shortest text that reads back to the same
        // float, and the driver's text must be exactly that.
        const auto written = std::to_chars(shortest, shortest + sizeof shortest, expected);
        EXPECT_EQ(text, std::string(shortest, written.ptr));
    }
    // 360 + 0.5003 * 1000 comes to about 860.3, and the float nearest to it prints as 860.3.
    EXPECT_EQ(topText, "860.3");
}

// The last of the lines is the bad one; those before it are good.
struct BadLine {
    // May hold several lines joined by '\n'; the count of '\n' locates the bad one.
    const char* lines;
    const char* why;
};

// Each entry is also a boundary case: for example, the largest 64-bit wait is accepted as good,
// and the wait of 1 after it is the one that goes past the clock's range.
const BadLine badLines[] = {
    {"jump", "unknown command"},
    {"wait -5", "negative wait"},
    {"wait 1.5", "wait of a fraction of a millisecond"},
    {"wait", "wait without a time"},
    {"wait 9223372036854775807\nwait 1", "wait past the clock's range"},
    {"draws 1.5", "draw above 1"},
    {"draws 1", "draw of exactly 1"},
    {"draws 0.5 -0.1", "draw below 0"},
    {"draws", "draws with nothing"},
    {"draws 0.5 half", "draw that is no number"},
    {"click 10", "click with one coordinate"},
    {"click 10 20 30", "click with three coordinates"},
    {"click ten 20", "click at no number"},
    {"key escape", "key the game has no use for"},
    {"key", "key without a name"},
    {"state now", "state with an argument"},
    {"close now", "close with an argument"},
};

TEST(SimScript, StopsAtABadLineWithStatus2AndNamesTheLine) {
    for (const BadLine& bad : badLines) {
        SCOPED_TRACE(bad.why);
        const std::string lines = bad.lines;
        // The script is wrapped in two state lines; the first shows that earlier lines ran, and
        // the second must never run.
        const SimRun run = runSim("state\n" + lines + "\nstate\n");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.output, loadedState + "\n"); // what came before the bad line, no more
        const auto badLine = 2 + std::count(lines.begin(), lines.end(), '\n');
        EXPECT_NE(run.errors.find("line " + std::to_string(badLine) + ":"), std::string::npos)
            << run.errors;
    }
}

TEST(SimScript, SkipsCommentsAndBlankLinesButCountsThem) {
    const SimRun good = runSim("# a whole-line comment\n"
                               "\n"
                               "   \t \n"
                               "state   # a trailing comment\n");
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.output, loadedState + "\n");

    const SimRun bad = runSim("# one\n\n# three\njump\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.errors.find("line 4"), std::string::npos) << bad.errors;
}

TEST(SimScript, AfterCloseNothingChangesAndStateStillPrints) {
    // Both ways of ending are tried; the lines after each must leave the loaded state as it was,
    // except for the keys replaced below.
    for (const char* end : {"close", "click end"}) {
        SCOPED_TRACE(end);
        const SimRun run = runSim(std::string(end) + "\n" +
                                  "click start\n"
                                  "draws 0.9 0\n"
                                  "wait 5000\n"
                                  "click 2550 990\n"
                                  "key tab\n"
                                  "key space\n"
                                  "state\n");
        EXPECT_EQ(run.status, 0) << run.errors;
        std::string expected = loadedState;
        // 13 is the length of "ended":false, and 18 below is the length of "focus":"Picture1".
        expected.replace(expected.find(R"("ended":false)"), 13, R"("ended":true)");
        if (std::string(end) == "click end") {
            expected.replace(expected.find(R"("focus":"Picture1")"), 18, R"("focus":"Command2")");
        }
        EXPECT_EQ(run.output, expected + "\n");
    }
}

TEST(SimScript, EndOfInputEndsWithStatus0) {
    // Empty input runs no command and still ends with status 0.
    EXPECT_EQ(runSim("").status, 0);
    const SimRun unterminated = runSim("state"); // the last line needs no line break
    EXPECT_EQ(unterminated.status, 0);
    EXPECT_EQ(unterminated.output, loadedState + "\n");
}

} // namespace
