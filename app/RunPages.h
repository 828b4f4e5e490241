#pragma once

#include "views/RunCommands.h"

class RunnerData;
class RunnerLog;
class RunnerPlan;
class wxWindow;

/// Opens the page of a logged run over the main window: what was run, read from the log,
/// against what was planned in the current plan.
/// Its Edit, Delete and "Show its day" buttons call `commands`.
void OpenRunPage(wxWindow* parent, const RunnerData& data, const RunnerPlan& runnerPlan,
                 const RunnerLog& log, long long id, const RunCommands& commands = {});
