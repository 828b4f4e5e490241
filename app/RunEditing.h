#pragma once

#include "views/RunCommands.h"

#include <functional>

class ChosenDay;
class RunnerData;
class RunnerLog;
class RunnerPlan;
class wxString;
class wxWindow;

/// The commands on a logged run, on the runner's data and log: open its page over `parent`,
/// edit it in the run form, remove it at once (said, with its undo), show its day. What
/// each did is said through `say`.
RunCommands MakeRunCommands(wxWindow& parent, RunnerData& data, const RunnerPlan& runnerPlan,
                            RunnerLog& log, ChosenDay& chosen,
                            std::function<void(const wxString&)> say);
