#pragma once
// What the autoplay tells: progress on stderr while it runs (a bar redrawn on one line on a
// terminal, one line per level otherwise), and at the end a table of the levels with their
// outcome, simulated seconds, wall milliseconds and the errors they logged.
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

class AutoplayReport {
public:
    // Forced: won only by the skip offer's fallback, because the level's own solution did not
    // end it. NotReached: the road ended before the level (at a level that was not won).
    // WonBefore: a level the save had already passed when the run started. Interrupted: the
    // run was stopped from outside while the level was played.
    enum class Outcome { Won, Forced, Lost, Stuck, NotReached, WonBefore, Interrupted };
    // How the level was played: by its walkthrough, or by the skip (the help, then the skip
    // offer); None for a level not played in this run.
    enum class How { None, Walkthrough, Skip };
    struct Row {
        Row() = default;
        Row(std::string scene, Outcome outcome, double simulatedSeconds, double wallMs, int errors = 0, std::string firstError = {})
            : scene(std::move(scene)), outcome(outcome), simulatedSeconds(simulatedSeconds), wallMs(wallMs), errors(errors),
              firstError(std::move(firstError)) {}
        std::string scene;
        Outcome outcome = Outcome::Stuck;
        double simulatedSeconds = 0;
        double wallMs = 0;
        // Errors and uncaught exceptions logged while the level was played; the first one.
        int errors = 0;
        std::string firstError{};
        How how{How::None};
        // Why a walkthrough did not win the level: the script line it had reached.
        std::string note{};
    };

    // lineByLine: one line per finished level instead of a redrawn bar (for a log file).
    AutoplayReport(int levels, bool showProgress, bool lineByLine = false)
        : levels_(levels), showProgress_(showProgress), lineByLine_(lineByLine) {}

    void Add(Row row);
    // A prize a mini-game paid on the road ("MGG_WizardHats Gem25"), listed under the table.
    void AddPrize(std::string prize) { prizes_.push_back(std::move(prize)); }
    const std::vector<std::string>& prizes() const { return prizes_; }
    // Errors logged after the last added level had ended (on the screens that follow it).
    void AddErrorsToLast(int errors, const std::string& first);
    const std::vector<Row>& rows() const { return rows_; }
    // Where the run's back-end records went when not where they were meant to, told under the
    // table ("" when they went there).
    void SetBackendNote(std::string note) { backendNote_ = std::move(note); }
    // The run was stopped from outside on the screen or level `where`, before its road ended.
    void SetInterrupted(std::string where) { interruptedAt_ = std::move(where); }
    // Errors logged for back-end requests that got no answer at all: a back end that could not
    // be reached, told on a line of its own rather than as the levels' errors.
    void SetUnansweredErrors(int errors, std::string first) {
        unanswered_ = errors;
        firstUnanswered_ = std::move(first);
    }
    bool interrupted() const { return !interruptedAt_.empty(); }
    // Every level of the order has a row, each a win by the level's own solution, and no
    // level logged an error.
    bool AllWon() const;
    int Count(Outcome outcome) const;
    // Won levels played by that way.
    int WonBy(How how) const;
    int LevelsWithErrors() const;

    // Redraws the progress bar with what the run is doing now (nothing when line by line).
    void ShowProgress(std::string_view doing);
    // Tells that the last added level is done: a line of its own, or a redraw of the bar.
    void ShowLevelDone();
    // Ends the progress line so that the table starts on a line of its own.
    void EndProgress();
    void PrintTable(std::FILE* out, double simulatedSeconds, double wallMs) const;

    static const char* Name(Outcome outcome);
    static const char* Name(How how);

private:
    std::string Counts() const;
    int levels_;
    bool showProgress_;
    bool lineByLine_;
    size_t lastWidth_ = 0;
    std::vector<Row> rows_;
    std::vector<std::string> prizes_;
    std::string interruptedAt_;
    int unanswered_ = 0;
    std::string firstUnanswered_;
    std::string backendNote_;
};

}  // namespace app
