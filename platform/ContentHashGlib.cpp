/*
 * Hashes with GLib, whose allocated hex string is copied before it is freed; null gives an empty
 * hash.
 */
#include "platform/ContentHash.h"

#include <glib.h>

wxString ContentHash(const std::string& bytes)
{
    gchar* hex = g_compute_checksum_for_data(
        G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    const wxString hash = hex ? wxString::FromAscii(hex) : wxString();
    g_free(hex);
    return hash;
}
