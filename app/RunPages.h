#pragma once

class RunnerData;
class RunnerLog;
class wxWindow;

/// Opens the page of a logged run over the main window: what was run, read from the log,
/// against what was planned in the current plan.
void OpenRunPage(wxWindow* parent, const RunnerData& data, const RunnerLog& log, long long id);
