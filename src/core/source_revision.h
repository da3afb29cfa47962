#pragma once
// The version and the source revision the program was built from. The build writes the
// one file that defines them, so a new revision recompiles only that file.

const char* GameVersion();     // "0.1.0"
const char* SourceRevision();  // the commit, "-dirty" when built with changes; "unknown" without history
