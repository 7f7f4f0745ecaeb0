#pragma once

namespace test {

/// The absolute path of the folder that holds the built programs, the shaders and the default data.
const char* runDirectory();

} // namespace test
