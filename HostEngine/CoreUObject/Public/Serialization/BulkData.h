#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/CoreMiscDefines.h"

// How bulk data is locked: read-only access, or access that may write and resize.
enum EBulkDataLockFlags
{
	LOCK_READ_ONLY = 1,
	LOCK_READ_WRITE = 2,
};

// A block of bytes held in memory (textures keep their mip levels in it). Access goes through Lock and Unlock;
// Realloc resizes the block while it is locked for writing.
class COREUOBJECT_API FByteBulkData
{
public:
	FByteBulkData() = default;
	UE_NONCOPYABLE(FByteBulkData);

	// Locks the block and returns its memory; null when it is already locked or the flags are neither lock kind.
	// The memory is valid until Unlock or Realloc. An empty block gives a non-null pointer to no bytes.
	void* Lock(uint32 LockFlags);

	// Locks the block for reading; null when it is already locked.
	const void* LockReadOnly() const;

	// Resizes the block to ElementCount bytes (new bytes are zero) and returns its memory. Null, changing nothing,
	// unless it is locked for writing and the count is between 0 and the largest int32.
	void* Realloc(int64 ElementCount);

	// Ends the current lock; does nothing when the block is not locked.
	void Unlock() const;

	bool IsLocked() const;

	// Size of the block in bytes.
	int64 GetBulkDataSize() const;
	int64 GetElementCount() const;
	int32 GetElementSize() const { return 1; }

private:
	TArray<uint8> Bytes;
	mutable uint32 LockStatus = 0;
};
