#pragma once
// What the autoplay tells: a progress bar on one line of stderr while it runs, and at the end a
// table of the levels played with their outcome, simulated seconds and wall milliseconds.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class AutoplayReport {
public:
    enum class Outcome { Won, Lost, Stuck };
    struct Row {
        std::string scene;
        Outcome outcome = Outcome::Stuck;
        double simulatedSeconds = 0;
        double wallMs = 0;
    };

    AutoplayReport(int levels, bool showProgress) : levels_(levels), showProgress_(showProgress) {}

    void Add(Row row);
    const std::vector<Row>& rows() const { return rows_; }
    // Every level of the order has a row, and each row is a win.
    bool AllWon() const;
    int Count(Outcome outcome) const;

    // Redraws the progress line (stderr) with what the run is doing now.
    void ShowProgress(std::string_view doing);
    // Ends the progress line so that the table starts on a line of its own.
    void EndProgress();
    void PrintTable(std::FILE* out, double simulatedSeconds, double wallMs) const;

    static const char* Name(Outcome outcome);

private:
    int levels_;
    bool showProgress_;
    size_t lastWidth_ = 0;
    std::vector<Row> rows_;
};

}  // namespace app
