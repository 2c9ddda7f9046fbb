// brambulon-archive: looks into, takes apart and builds picture and sound archives.
//
//   list ARCHIVE                  one line per item
//   extract ARCHIVE NAME|#INDEX OUT   a picture as a 24-bit PNG (colour key not applied), a sound as its WAV file
//   pack MANIFEST OUT             an archive from a manifest (see manifest.h)
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace archive_tool {

// Runs one command; returns the exit status: 0 done, 1 failed (a message on `err`), 2 wrong usage.
// Never throws: bad input of any kind ends as a message.
int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// The commands; each throws std::runtime_error (or assets::ArchiveError) with a message naming the file.
void List(const std::string& archive_path, std::ostream& out);
void Extract(const std::string& archive_path, const std::string& item, const std::string& out_path);
void Pack(const std::string& manifest_path, const std::string& out_path);

}  // namespace archive_tool
