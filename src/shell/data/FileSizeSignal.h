#pragma once
// A write past the process's file-size limit (ulimit -f) raises SIGXFSZ, whose default action
// ends the process before the write can fail: unsaved work in every window would be lost and a
// record write cut half-way. With the signal ignored the write fails with EFBIG instead, and the
// usual failure paths run (the earlier file kept, a record put back, the cause named).
// The program and every tool built with it call this first thing in main.
void IgnoreFileSizeSignal();
