#pragma once

namespace lettrix {

// A file mapped into memory that another program cuts short while it is
// read raises SIGBUS at the first page past its new end, which would end the
// process with no word of why. Once this is called, that signal instead
// prints one line on standard error, "PROGRAM: the word list was cut short
// while it was read", and ends the process with status 2, the status of an
// error. Only the programs that map a word file call it; it is installed
// once, whatever the number of calls.
void guardMappedReads() noexcept;

}  // namespace lettrix
