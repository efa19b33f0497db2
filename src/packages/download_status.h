#pragma once

namespace pomari::packages {

/// How far a package has come on the device. The catalogues store the number.
enum class DownloadStatus { WaitDownload, Downloading, WaitVerify, DownloadComplete };

}  // namespace pomari::packages
