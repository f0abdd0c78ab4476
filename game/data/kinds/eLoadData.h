#pragma once

// The kind of a reload: save every record and read them all back (Reload), or replace every
// record by a downloaded cloud copy (Cloud).
enum class eLoadData { Reload = 0, Cloud = 1 };
