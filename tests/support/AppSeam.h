#pragma once

#include "app/Strivora.h"

/// The tests' and benchmarks' one way into the running application: its data, its panes, its
/// layouts and commands, and the questions they answer themselves. The program's own code
/// reaches none of these through the application.
class AppSeam
{
public:
    explicit AppSeam(MyApp& application) : app(application) {}

    RunnerData& GetRunnerData() const { return *app.runnerData; }
    RunnerLog& GetRunnerLog() const { return *app.runnerLog; }
    RunnerPlan& GetRunnerPlan() const { return *app.runnerPlan; }
    /// The settings store, open while the application runs.
    SettingsFile& GetSettingsFile() const { return *app.settingsFile; }
    /// The docked panes by name; a pane that waits is made when asked for.
    PaneSet& GetPanes() const { return app.panes; }
    Layouts& GetLayouts() const { return app.layouts; }
    LayoutCommands& GetLayoutCommands() const { return app.layoutCommands; }
    ExportCommands& GetExportCommands() const { return app.exportCommands; }
    RunImportCommands& GetRunImports() const { return app.runImports; }
    WorkoutCommands& GetWorkoutCommands() const { return app.workoutCommands; }
    PublishCommands& GetPublishCommands() const { return app.publishCommands; }
    PlanCommands& GetPlanCommands() const { return app.planCommands; }
    /// Replaces the first start's setup wizard.
    void SetFirstStartSetup(const FirstStartSetup& setup) const { app.firstStartSetup = setup; }
    /// Replaces the question asked when a race is closer than its plan is long.
    void SetLateStartQuestion(const LateStartQuestion& question) const
    {
        app.planCommands.Questions().lateStart = question;
    }

    /// Replaces the question of Edit > Move training to...
    void SetMoveDayQuestion(const MoveDayQuestion& question) const
    {
        app.planCommands.Questions().moveDay = question;
    }

private:
    MyApp& app;
};

inline AppSeam Seam(MyApp& app)
{
    return AppSeam(app);
}
