#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

class UObject;

// Identifies one binding; copies of a delegate keep the handle of the binding they copy.
class CORE_API FDelegateHandle
{
public:
	enum EGenerateNewHandleType
	{
		GenerateNewHandle
	};

	FDelegateHandle() = default;
	explicit FDelegateHandle(EGenerateNewHandleType) : ID(GenerateNewID()) {}

	bool IsValid() const { return ID != 0; }
	void Reset() { ID = 0; }

	friend bool operator==(const FDelegateHandle& Lhs, const FDelegateHandle& Rhs) { return Lhs.ID == Rhs.ID; }
	friend bool operator!=(const FDelegateHandle& Lhs, const FDelegateHandle& Rhs) { return Lhs.ID != Rhs.ID; }
	friend uint32 GetTypeHash(const FDelegateHandle& Key) { return GetTypeHash(Key.ID); }

private:
	static uint64 GenerateNewID();

	uint64 ID = 0;
};

// What every bound delegate can tell about its target.
class IDelegateInstance
{
public:
	virtual ~IDelegateInstance() = default;

	// The bound UObject while it is alive, else null (also for non-UObject bindings).
	virtual UObject* GetUObject() const = 0;
	// Raw address of the bound object, for IsBoundToObject and RemoveAll.
	virtual const void* GetObjectForComparison() const = 0;
	virtual bool HasSameObject(const void* InUserObject) const { return InUserObject && GetObjectForComparison() == InUserObject; }
	// False once a weakly bound object (shared pointer or UObject) is gone.
	virtual bool IsSafeToExecute() const = 0;
	virtual bool IsCompactable() const { return !IsSafeToExecute(); }
	virtual FDelegateHandle GetHandle() const = 0;
};
