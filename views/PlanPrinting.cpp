/*
 * Takes the HTML to paper by two routes. Printing and previewing go through one wxHtmlEasyPrinting
 * object kept for the life of the class, while SavePdf drives a wxHtmlPrintout itself, page by
 * page, onto a cairo PDF surface that collects its bytes in memory. Both routes share the paper
 * picked at construction, the footer and the font size, so their pages should break alike; a
 * setting changed for one has to be changed for the other.
 */
#include "views/PlanPrinting.h"

#include "model/AtomicFile.h"

#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/intl.h>
#include <wx/print.h>

#include <cairo-pdf.h>
#include <gtk/gtk.h>

#include <string>

namespace
{
// Small enough for a week of a high-level plan on one page, large enough to read at arm's
// length on the fridge.
constexpr int PrintFontPoints = 8;

// The printout replaces the words between @ signs on each page with the title, the page's number
// and the page count.
const char* const FooterHtml = "<p align=\"right\"><font size=\"-1\">@TITLE@ &nbsp; @PAGENUM@ / "
                               "@PAGESCNT@</font></p>";

/// A drawing context on one PDF page: the graphics context draws, the sizes are the page's,
/// which a context made from a cairo surface cannot know by itself.
class PdfPageDCImpl : public wxGCDCImpl
{
public:
    PdfPageDCImpl(wxDC* owner, wxGraphicsContext* context, const wxSize& pagePoints,
                  const wxSize& pageMillimetres)
        : wxGCDCImpl(owner, context), points(pagePoints), millimetres(pageMillimetres)
    {
    }
    void DoGetSize(int* width, int* height) const override
    {
        if (width)
            *width = points.x;
        if (height)
            *height = points.y;
    }
    void DoGetSizeMM(int* width, int* height) const override
    {
        if (width)
            *width = millimetres.x;
        if (height)
            *height = millimetres.y;
    }
    // At 72 to the inch one pixel of this context is one PDF point, so page sizes in points serve
    // as pixel sizes too.
    wxSize GetPPI() const override { return wxSize(PointsPerInch, PointsPerInch); }

    static constexpr int PointsPerInch = 72;

private:
    wxSize points;
    wxSize millimetres;
};

class PdfPageDC : public wxDC
{
public:
    // The wxDC base takes ownership of the implementation, which in turn owns the graphics context
    // and deletes it.
    PdfPageDC(wxGraphicsContext* context, const wxSize& points, const wxSize& millimetres)
        : wxDC(new PdfPageDCImpl(this, context, points, millimetres))
    {
    }
};

// Called by cairo as the PDF is produced, possibly many times; `closure` is the string SavePdf
// passed in, which must outlive the surface.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

struct PaperGeometry
{
    double widthPoints;
    double heightPoints;
    wxSize millimetres;
};

// Any paper but Letter is treated as A4. The two units agree: 612 points / 72 = 8.5 inches, which
// is 216 mm rounded.
PaperGeometry GeometryOf(wxPaperSize paper)
{
    if (paper == wxPAPER_LETTER)
        return {612.0, 792.0, wxSize(216, 279)};
    return {595.276, 841.89, wxSize(210, 297)};
}
} // namespace

PlanPrinting::PlanPrinting(wxWindow* parent)
    : paper(LocalePaper()),
      easyPrinting(std::make_unique<wxHtmlEasyPrinting>(_("Training plan"), parent))
{
    easyPrinting->GetPrintData()->SetPaperId(paper);
    easyPrinting->GetPageSetupData()->SetPaperId(paper);
    easyPrinting->SetFooter(FooterHtml);
    easyPrinting->SetStandardFonts(PrintFontPoints);
}

wxPaperSize PlanPrinting::LocalePaper()
{
    // A null name asks GTK for the default paper of the current locale.
    GtkPaperSize* size = gtk_paper_size_new(nullptr);
    const bool letter =
        size && g_strcmp0(gtk_paper_size_get_name(size), GTK_PAPER_NAME_LETTER) == 0;
    if (size)
        gtk_paper_size_free(size);
    return letter ? wxPAPER_LETTER : wxPAPER_A4;
}

bool PlanPrinting::Print(const wxString& html, const wxString& title)
{
    easyPrinting->SetName(title);
    return easyPrinting->PrintText(html);
}

bool PlanPrinting::Preview(const wxString& html, const wxString& title)
{
    easyPrinting->SetName(title);
    if (!easyPrinting->PreviewText(html))
        return false;
    // The toolkit opens a small window; a page is read at most of the main window's size.
    wxWindow* parent = easyPrinting->GetParentWindow();
    // PreviewText doesn't return its frame, so it is looked up among the top-level windows;
    // another preview still open is resized too. A main window of 1200 x 800 gives a preview of
    // 1080 x 720.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(window); frame && parent)
        {
            frame->SetSize(parent->GetSize() * 9 / 10);
            frame->CentreOnParent();
        }
    return true;
}

int PlanPrinting::SavePdf(const wxString& html, const wxString& title, const wxString& path,
                          wxString& error)
{
    const PaperGeometry geometry = GeometryOf(paper);
    // Layout works in whole points, so A4's 595.276 x 841.89 becomes 595 x 842, while the surface
    // keeps the exact size.
    const wxSize points(wxRound(geometry.widthPoints), wxRound(geometry.heightPoints));
    std::string bytes;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
        AppendBytes, &bytes, geometry.widthPoints, geometry.heightPoints);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.utf8_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Strivora 1.8");
    cairo_t* cairo = cairo_create(surface);
    int pages = 0;
    {
        // This block ends the life of the printout, the context and its graphics context before
        // the cairo objects they draw on are destroyed.
        wxGraphicsContext* context =
            wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cairo);
        PdfPageDC dc(context, points, geometry.millimetres);
        wxHtmlPrintout printout(title);
        printout.SetFooter(FooterHtml);
        printout.SetStandardFonts(PrintFontPoints);
        printout.SetHtmlText(html);
        printout.SetDC(&dc);
        printout.SetPageSizePixels(points.x, points.y);
        printout.SetPageSizeMM(geometry.millimetres.x, geometry.millimetres.y);
        printout.SetPaperRectPixels(wxRect(wxPoint(), points));
        printout.SetPPIPrinter(PdfPageDCImpl::PointsPerInch, PdfPageDCImpl::PointsPerInch);
        const wxSize screen = wxGetDisplayPPI();
        printout.SetPPIScreen(screen.x > 0 ? screen.x : 96, screen.y > 0 ? screen.y : 96);
        // Splits the text into pages, so the text, fonts, context and sizes must all be set before
        // it, and the page range can be asked only after it.
        printout.OnPreparePrinting();
        int first = 0, last = 0, from = 0, to = 0;
        printout.GetPageInfo(&first, &last, &from, &to);
        if (printout.OnBeginDocument(first, last))
        {
            for (int page = first; page <= last && printout.HasPage(page); ++page)
            {
                printout.OnPrintPage(page);
                // Ends the current PDF page; without it the next one would be drawn over it.
                cairo_show_page(cairo);
                ++pages;
            }
            printout.OnEndDocument();
        }
    }
    cairo_destroy(cairo);
    // Finishing writes the rest of the PDF into `bytes`, so the status is read only afterwards,
    // and before the surface is released.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS || pages == 0)
    {
        error = wxString::Format(_("Could not write %s: %s"), path,
                                 wxString::FromUTF8(cairo_status_to_string(status)));
        return 0;
    }
    // The file is touched only now, with the whole PDF in memory; a failed write reports 0 pages.
    return WriteFileAtomically(path, bytes, error) ? pages : 0;
}
