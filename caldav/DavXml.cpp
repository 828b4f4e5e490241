/*
 * Reads WebDAV multistatus answers with libxml2 into DavResource values. ParseMultistatus parses
 * the text into a tree, walks its response elements and hands the properties of each successful
 * propstat to ReadProperties, which fills the resource of that response. Is, Child and Text take
 * null, so lookups chain without a check between them. XmlEscaped works the other way, for text
 * put into XML.
 */
#include "caldav/DavXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <cstring>
#include <memory>

const char* const TooManyResources = "the answer lists too many resources";

namespace
{
// Elements are matched by namespace name, not by prefix, since each server picks prefixes of its
// own.
constexpr const char* Dav = "DAV:";
// Years of trainings beside a busy calendar's own events stay far below this.
constexpr size_t MostResources = 100000;
constexpr const char* CalDav = "urn:ietf:params:xml:ns:caldav";

// libxml2 tells some faults (text in an encoding it cannot convert) through its generic
// handler, which prints to the terminal; a broken answer is said once, as our error. The
// handler is the calling thread's own.
void Quiet(void*, const char*, ...) {}

// Silences libxml2 for as long as the object lives; every return of ParseMultistatus after it
// passes the destructor, which puts libxml2's default handler back. A copy would put it back too
// early, hence none.
class QuietErrors
{
public:
    QuietErrors() { xmlSetGenericErrorFunc(nullptr, Quiet); }
    ~QuietErrors() { xmlSetGenericErrorFunc(nullptr, nullptr); }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;
};

bool Is(const xmlNode* node, const char* space, const char* name)
{
    // The type is tested first because white space between elements comes as text nodes, which are
    // no match for any name.
    return node && node->type == XML_ELEMENT_NODE && node->ns && node->ns->href &&
           std::strcmp(reinterpret_cast<const char*>(node->ns->href), space) == 0 &&
           std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

const xmlNode* Child(const xmlNode* node, const char* space, const char* name)
{
    for (const xmlNode* child = node ? node->children : nullptr; child; child = child->next)
        if (Is(child, space, name))
            return child;
    return nullptr;
}

std::string Text(const xmlNode* node)
{
    if (!node)
        return std::string();
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    // Servers pad element text with white space and line breaks.
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

bool StatusOk(const xmlNode* propstat)
{
    const std::string status = Text(Child(propstat, Dav, "status"));
    // "HTTP/1.1 200 OK"
    const size_t space = status.find(' ');
    // The first digit decides, so any 2xx passes; a missing status gives an empty text without a
    // space and counts as failed.
    return space != std::string::npos && status.compare(space + 1, 1, "2") == 0;
}

// Writes the properties it meets and leaves the rest as they are, so several successful propstats
// of one response add up.
void ReadProperties(const xmlNode* prop, DavResource& resource)
{
    for (const xmlNode* property = prop->children; property; property = property->next)
    {
        if (Is(property, Dav, "getetag"))
            resource.etag = Text(property);
        else if (Is(property, Dav, "displayname"))
            resource.displayName = Text(property);
        else if (Is(property, Dav, "resourcetype"))
            resource.isCalendar = Child(property, CalDav, "calendar") != nullptr;
        else if (Is(property, Dav, "current-user-principal"))
            resource.principal = Text(Child(property, Dav, "href"));
        else if (Is(property, CalDav, "calendar-home-set"))
            resource.calendarHome = Text(Child(property, Dav, "href"));
        else if (Is(property, CalDav, "calendar-data"))
            resource.calendarData = Text(property);
        else if (Is(property, CalDav, "supported-calendar-component-set"))
        {
            // A set that is present must name VEVENT: VTODO alone gives false, VTODO and VEVENT
            // give true. Without the property this code is not reached and takesEvents keeps its
            // default of true.
            bool events = false;
            for (const xmlNode* component = property->children; component;
                 component = component->next)
                if (Is(component, CalDav, "comp"))
                {
                    xmlChar* name = xmlGetProp(component, reinterpret_cast<const xmlChar*>("name"));
                    events = events || (name && std::strcmp(reinterpret_cast<const char*>(name),
                                                            "VEVENT") == 0);
                    xmlFree(name);
                }
            resource.takesEvents = events;
        }
    }
}
} // namespace

std::vector<DavResource> ParseMultistatus(const std::string& xml, std::string& error)
{
    std::vector<DavResource> resources;
    // xmlReadMemory takes the length as an int; a larger size would not survive the cast.
    if (xml.size() > static_cast<size_t>(INT_MAX))
    {
        error = "the answer is too long";
        return resources;
    }
    const QuietErrors quiet;
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "answer.xml", nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    // Malformed XML leaves no document and a null root, which Is turns down like a wrong root
    // element.
    if (!Is(root, Dav, "multistatus"))
    {
        error = "the answer is no WebDAV multistatus";
        return resources;
    }
    for (const xmlNode* response = root->children; response; response = response->next)
    {
        if (!Is(response, Dav, "response"))
            continue;
        DavResource resource;
        resource.href = Text(Child(response, Dav, "href"));
        for (const xmlNode* propstat = response->children; propstat; propstat = propstat->next)
            if (Is(propstat, Dav, "propstat") && StatusOk(propstat))
                if (const xmlNode* prop = Child(propstat, Dav, "prop"))
                    ReadProperties(prop, resource);
        if (!resource.href.empty())
            resources.push_back(std::move(resource));
        // The whole list is dropped at resource 100001, since a cut one could pass for the
        // complete answer.
        if (resources.size() > MostResources)
        {
            error = TooManyResources;
            return {};
        }
    }
    return resources;
}

std::string XmlEscaped(const std::string& text)
{
    std::string escaped;
    // Each character is looked at once, so the ampersand of an entity just written is not escaped
    // again.
    for (const char c : text)
        switch (c)
        {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    return escaped;
}
