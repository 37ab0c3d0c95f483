#include "platform/Scheduler.h"
#include "platform/Clock.h"
#include "platform/Timer.h"
#include "tests/platform/VirtualTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::Milliseconds;

// One served tick: which timer, and the time its handler ran at (its due time, or now for a
// timer that had fallen behind).
struct Tick {
    Milliseconds at = 0;
    std::string timer;

    friend bool operator==(const Tick&, const Tick&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Tick& tick) {
        return out << tick.timer << "@" << tick.at;
    }
};

enum class Action { switchOn, switchOff, setInterval };

// What the host or a handler does to one timer.
struct Change {
    Action action = Action::switchOn;
    std::string timer;
    std::int32_t interval = 0;
};

Change on(std::string timer) {
    return {Action::switchOn, std::move(timer)};
}
Change off(std::string timer) {
    return {Action::switchOff, std::move(timer)};
}
Change interval(std::string timer, std::int32_t milliseconds) {
    return {Action::setInterval, std::move(timer), milliseconds};
}

enum class StepKind { hostChange, advanceTo, jumpTo };

struct Step {
    StepKind kind = StepKind::advanceTo;
    Milliseconds time = 0;
    Change change;
};

// The host waits until `time` as the headless driver does, then makes the change as an input event.
Step at(Milliseconds time, Change change) {
    return {StepKind::hostChange, time, std::move(change)};
}
// The headless driver: the clock set to each next due time in turn, the due ticks run each time.
Step advanceTo(Milliseconds time) {
    return {StepKind::advanceTo, time, {}};
}
// A real clock that moved on while the process stood still: one look at the clock, late.
Step jumpTo(Milliseconds time) {
    return {StepKind::jumpTo, time, {}};
}

// Changes a handler makes when its timer ticks at a given time.
struct Reaction {
    std::string ticking;
    Milliseconds at = 0;
    std::vector<Change> changes;
};

struct TimerDesign {
    std::string name;
    std::int32_t interval = 0;
};

struct Scenario {
    std::string name;
    std::vector<TimerDesign> timers; // built off, in this order
    std::vector<Step> steps;
    std::vector<Reaction> reactions;
    std::vector<Tick> expected;
};

std::ostream& operator<<(std::ostream& out, const Scenario& scenario) {
    return out << scenario.name;
}

class ScenarioRun {
public:
    explicit ScenarioRun(const Scenario& scenario) : scenario_(scenario) {
        for (const TimerDesign& design : scenario.timers) {
            platform::Timer& timer =
                timers_.emplace_back(design.name, design.interval, false, scheduler_);
            timer.setTimerHandler([this, name = design.name] { tick(name); });
        }
    }

    std::vector<Tick> play() {
        for (const Step& step : scenario_.steps) {
            perform(step);
        }
        return log_;
    }

private:
    void perform(const Step& step) {
        EXPECT_GE(step.time, clock_.now()) << "the script runs back in time";
        switch (step.kind) {
        case StepKind::hostChange:
            platform_test::advanceTo(clock_, scheduler_, step.time);
            scheduler_.beginInputEvent();
            apply(step.change);
            break;
        case StepKind::advanceTo:
            platform_test::advanceTo(clock_, scheduler_, step.time);
            break;
        case StepKind::jumpTo:
            clock_.set(step.time);
            scheduler_.runDueTicks();
            break;
        }
    }

    void tick(const std::string& name) {
        const Milliseconds now = scheduler_.eventTime();
        log_.push_back({now, name});
        for (const Reaction& reaction : scenario_.reactions) {
            if (reaction.ticking == name && reaction.at == now) {
                for (const Change& change : reaction.changes) {
                    apply(change);
                }
            }
        }
    }

    void apply(const Change& change) {
        platform::Timer& timer = find(change.timer);
        switch (change.action) {
        case Action::switchOn:
            timer.setEnabled(true);
            break;
        case Action::switchOff:
            timer.setEnabled(false);
            break;
        case Action::setInterval:
            timer.setInterval(change.interval);
            break;
        }
    }

    platform::Timer& find(const std::string& name) {
        const auto found = std::find_if(timers_.begin(), timers_.end(),
                                        [&](const platform::Timer& t) { return t.name() == name; });
        EXPECT_NE(found, timers_.end()) << "no timer " << name;
        return *found;
    }

    const Scenario& scenario_;
    platform::VirtualClock clock_;
    platform::Scheduler scheduler_{clock_};
    std::deque<platform::Timer> timers_; // a deque keeps each timer where the scheduler saw it
    std::vector<Tick> log_;
};

class SchedulerScenario : public testing::TestWithParam<Scenario> {};

TEST_P(SchedulerScenario, TicksAsScripted) {
    ScenarioRun run(GetParam());
    EXPECT_EQ(run.play(), GetParam().expected);
}

const Scenario scenarios[] = {
    // Due times never drift.
    {"due one Interval after a switch-on, then every Interval",
     {{"A", 100}},
     {at(30, on("A")), advanceTo(350)},
     {},
     {{130, "A"}, {230, "A"}, {330, "A"}}},
    {"due times never drift when ticks are served late",
     {{"A", 100}},
     {at(0, on("A")), jumpTo(130), jumpTo(250), jumpTo(390), advanceTo(500)},
     {},
     {{100, "A"}, {200, "A"}, {300, "A"}, {400, "A"}, {500, "A"}}},

    // Switching on a timer that is on changes neither its due time nor its turn.
    {"switched on while on keeps its due time and its turn",
     {{"A", 100}, {"B", 100}},
     {at(0, on("A")), at(0, on("B")), at(50, on("A")), advanceTo(200)},
     {},
     {{100, "A"}, {100, "B"}, {200, "A"}, {200, "B"}}},

    // Switching off cancels the pending tick, wherever it is done.
    {"switched off by the host ticks no more",
     {{"A", 100}},
     {at(0, on("A")), at(150, off("A")), advanceTo(1000)},
     {},
     {{100, "A"}}},
    {"switched off in its own handler ticks no more",
     {{"A", 100}},
     {at(0, on("A")), advanceTo(1000)},
     {{"A", 200, {off("A")}}},
     {{100, "A"}, {200, "A"}}},
    {"switched off by a handler due at the same moment does not tick",
     {{"A", 100}, {"B", 100}},
     {at(0, on("A")), at(0, on("B")), advanceTo(300)},
     {{"A", 100, {off("B")}}},
     {{100, "A"}, {200, "A"}, {300, "A"}}},
    {"switched off and on by a handler due at the same moment ticks one Interval on",
     {{"A", 100}, {"B", 100}},
     {at(0, on("A")), at(0, on("B")), advanceTo(300)},
     {{"A", 100, {off("B"), on("B")}}},
     {{100, "A"}, {200, "A"}, {200, "B"}, {300, "A"}, {300, "B"}}},

    // A stored Interval waits for the next switch-on.
    {"a new Interval takes effect only at the next switch-on",
     {{"A", 100}},
     {at(0, on("A")), at(150, interval("A", 300)), at(160, on("A")), at(350, off("A")),
      at(350, on("A")), advanceTo(1000)},
     {},
     {{100, "A"}, {200, "A"}, {300, "A"}, {650, "A"}, {950, "A"}}},
    {"a new Interval stored, off and on in its own handler counts from that tick",
     {{"A", 100}},
     {at(0, on("A")), advanceTo(350)},
     {{"A", 200, {interval("A", 50), off("A"), on("A")}}},
     {{100, "A"}, {200, "A"}, {250, "A"}, {300, "A"}, {350, "A"}}},

    // Timers due at one moment tick in the order they were last switched on.
    {"main tick and spawner switched on in one handler: main tick first when both fall due",
     {{"Spawner", 800}, {"Main", 100}, {"Start", 50}},
     {at(0, on("Start")), advanceTo(850)},
     {{"Start", 50, {off("Start"), on("Main"), on("Spawner")}}},
     {{50, "Start"},
      {150, "Main"},
      {250, "Main"},
      {350, "Main"},
      {450, "Main"},
      {550, "Main"},
      {650, "Main"},
      {750, "Main"},
      {850, "Main"},
      {850, "Spawner"}}},
    {"of two timers with one Interval the one switched on last ticks last",
     {{"B", 100}, {"A", 100}},
     {at(0, on("A")), at(0, on("B")), at(100, off("A")), at(100, on("A")), advanceTo(200)},
     {},
     {{100, "A"}, {100, "B"}, {200, "B"}, {200, "A"}}},

    // A handler runs at its due time, even when it is served late.
    {"switched on in a late handler falls due one Interval after that handler's due time",
     {{"A", 100}, {"B", 250}},
     {at(0, on("A")), jumpTo(130), advanceTo(400)},
     {{"A", 100, {on("B")}}},
     {{100, "A"}, {200, "A"}, {300, "A"}, {350, "B"}, {400, "A"}}},

    // No burst of catch-up ticks after a stall.
    {"more than one Interval behind ticks once, then one Interval after now",
     {{"A", 100}},
     {at(0, on("A")), jumpTo(1250), advanceTo(1400)},
     {},
     {{1250, "A"}, {1350, "A"}}},
    {"exactly one Interval behind serves each due tick",
     {{"A", 100}},
     {at(0, on("A")), jumpTo(200), advanceTo(300)},
     {},
     {{100, "A"}, {200, "A"}, {300, "A"}}},
    {"only the timer more than one Interval behind is moved to now",
     {{"A", 200}, {"B", 1000}},
     {at(0, on("B")), at(820, on("A")), jumpTo(1250), advanceTo(2000)},
     {},
     {{1000, "B"}, {1250, "A"}, {1450, "A"}, {1650, "A"}, {1850, "A"}, {2000, "B"}}},
};

INSTANTIATE_TEST_SUITE_P(Rules, SchedulerScenario, testing::ValuesIn(scenarios),
                         [](const testing::TestParamInfo<Scenario>& info) {
                             std::string name = info.param.name;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) {
                                     return !std::isalnum(static_cast<unsigned char>(c));
                                 },
                                 '_');
                             return name;
                         });

// The timers of a design are switched on as they are built, whenever the clock then reads.
TEST(Scheduler, TimerBuiltOnFallsDueOneIntervalAfterTheClockThen) {
    platform::VirtualClock clock;
    clock.set(5000);
    platform::Scheduler scheduler(clock);
    const platform::Timer timer("A", 100, true, scheduler);
    EXPECT_EQ(scheduler.nextDue(), 5100);
}

// An Interval below 1 ms would make a timer fall due at one moment for ever.
struct RefusedInterval {
    const char* why;
    std::int32_t builtWith;
    std::optional<std::int32_t> thenSetTo;
    std::int32_t kept;
};

const RefusedInterval refusedIntervals[] = {
    {"built with 0 keeps the shortest Interval", 0, std::nullopt, 1},
    {"built below 0 keeps the shortest Interval", -100, std::nullopt, 1},
    {"set to 0 keeps the Interval it had", 100, 0, 100},
    {"set below 0 keeps the Interval it had", 100, -1, 100},
};

// Debug builds stop at the assertion; every other build refuses the Interval and goes on.
TEST(TimerDeathTest, AnIntervalBelowOneMillisecondIsNeverStored) {
    for (const RefusedInterval& refused : refusedIntervals) {
        SCOPED_TRACE(refused.why);
        platform::VirtualClock clock;
        platform::Scheduler scheduler(clock);
        EXPECT_DEBUG_DEATH(
            {
                platform::Timer timer("A", refused.builtWith, false, scheduler);
                if (refused.thenSetTo) {
                    timer.setInterval(*refused.thenSetTo);
                }
                timer.setEnabled(true);
                EXPECT_EQ(timer.interval(), refused.kept);
                EXPECT_EQ(scheduler.nextDue(), refused.kept);
            },
            "at least 1 ms");
    }
}

} // namespace
