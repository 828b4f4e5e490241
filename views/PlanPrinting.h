#pragma once

#include <wx/cmndata.h>
#include <wx/html/htmprint.h>

#include <memory>

/// Prints a page text (the plan's HTML rendition) through the toolkit's printing framework,
/// previews it, and renders the same pages into a PDF file without any dialog.
class PlanPrinting
{
public:
    /// `parent` owns the print and preview dialogs.
    explicit PlanPrinting(wxWindow* parent);

    /// Letter where the runner's locale prints on it, A4 everywhere else.
    static wxPaperSize LocalePaper();

    /// The print dialog, then the printer; false when cancelled or failed.
    bool Print(const wxString& html, const wxString& title);
    /// Opens the preview window; false when there was nothing to show.
    bool Preview(const wxString& html, const wxString& title);

    /// Writes the pages as a PDF in one atomic step. Returns the number of pages, or 0 with
    /// the reason in `error` (the old file, if any, is then untouched).
    int SavePdf(const wxString& html, const wxString& title, const wxString& path, wxString& error);

    wxPaperSize GetPaper() const { return paper; }

private:
    wxPaperSize paper;
    std::unique_ptr<wxHtmlEasyPrinting> easyPrinting;
};
