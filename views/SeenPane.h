#pragma once

/// A pane's content that works only while its pane is on screen. The pane table tells it
/// when its pane is shown or hidden; hidden, it only notes that something changed, and it
/// catches up when it is shown again. Until told otherwise it counts as seen: a pane made
/// outside the pane table (a test, a dialog) works as any window does.
class SeenPane
{
public:
    virtual ~SeenPane() = default;

    /// Told by the pane table; shown again, the pane catches up.
    void SetSeen(bool seen)
    {
        hidden = !seen;
        if (seen)
            CatchUp();
    }
    bool IsHiddenPane() const { return hidden; }

protected:
    /// Does what waited while the pane was hidden, if anything did.
    virtual void CatchUp() = 0;

private:
    bool hidden = false;
};
