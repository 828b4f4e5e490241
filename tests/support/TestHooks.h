#pragma once

/// Makes wx assertions fail the running test, records the log instead of showing it and
/// clears the record before each test. Call once after GoogleTest and wx are initialised.
void InstallTestHooks();
