/*
 * Maps the errno of a failed file operation to a WriteFailure, merging codes that mean the same to
 * the user.
 */
#include "picture/write_outcome.h"

#include <cerrno>

namespace tremolas {

WriteOutcome WriteOutcome::FromErrno(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return Failed(WriteFailure::kDiskFull);
    case EACCES:
    case EPERM: return Failed(WriteFailure::kNoPermission);
    case EROFS: return Failed(WriteFailure::kReadOnlyPlace);
    case ENOENT: return Failed(WriteFailure::kNoSuchFolder);
    case ENOTDIR: return Failed(WriteFailure::kNotAFolder);
    case ENAMETOOLONG: return Failed(WriteFailure::kNameTooLong);
    case EISDIR: return Failed(WriteFailure::kFolderInTheWay);
    // Even 0 ends here as a failure, so call this only after an error.
    default: return Failed(WriteFailure::kOther);
  }
}

}  // namespace tremolas
