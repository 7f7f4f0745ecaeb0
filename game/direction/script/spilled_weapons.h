#pragma once

namespace direction_script {

/// The frog's landing throws a store of weapons about, and leaves some lying on the raft.
void spillWeapons();

} // namespace direction_script
