/*
 * Lends out a byte array under a single lock: a caller locks for reading or writing, may resize
 * while it holds the write lock, then unlocks. LockStatus holds the mode of the current lock, or 0
 * when there is none, and a second lock is refused with null rather than counted.
 */
#include "Serialization/BulkData.h"

#include "Math/NumericLimits.h"

namespace
{
	// Memory of an empty block: a valid address that no byte is read from or written to.
	uint8 EmptyBlock = 0;
}

void* FByteBulkData::Lock(const uint32 LockFlags)
{
	if (LockStatus != 0 || (LockFlags != LOCK_READ_ONLY && LockFlags != LOCK_READ_WRITE))
	{
		return nullptr;
	}
	LockStatus = LockFlags;
	return Bytes.Num() > 0 ? Bytes.GetData() : &EmptyBlock;
}

const void* FByteBulkData::LockReadOnly() const
{
	if (LockStatus != 0)
	{
		return nullptr;
	}
	LockStatus = LOCK_READ_ONLY;
	return Bytes.Num() > 0 ? Bytes.GetData() : &EmptyBlock;
}

void* FByteBulkData::Realloc(const int64 ElementCount)
{
	// The size arrives as 64 bits but the array counts in int32, so a larger value is refused
	// before the cast. Use the returned pointer from then on, because resizing can move the bytes
	// that Lock returned.
	if (LockStatus != LOCK_READ_WRITE || ElementCount < 0 || ElementCount > TNumericLimits<int32>::Max())
	{
		return nullptr;
	}
	Bytes.SetNumZeroed(static_cast<int32>(ElementCount));
	return Bytes.Num() > 0 ? Bytes.GetData() : &EmptyBlock;
}

void FByteBulkData::Unlock() const
{
	LockStatus = 0;
}

bool FByteBulkData::IsLocked() const
{
	return LockStatus != 0;
}

int64 FByteBulkData::GetBulkDataSize() const
{
	return Bytes.Num();
}

int64 FByteBulkData::GetElementCount() const
{
	return Bytes.Num();
}
