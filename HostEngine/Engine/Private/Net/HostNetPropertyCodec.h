#pragma once

#include "CoreMinimal.h"
#include "Net/HostNetWire.h"

class FProperty;
class UWorld;
class UFunction;

/** Maps objects to the ids one connection knows them by, and back. */
class IHostNetObjectResolver
{
public:
	virtual ~IHostNetObjectResolver() = default;
	// 0 when the object is not replicated to the other side.
	virtual uint32 GetNetIdForObject(const UObject* Object) const = 0;
	// Null for an id the other side sent that names nothing here.
	virtual UObject* GetObjectForNetId(uint32 NetId) const = 0;
};

/** The names and ids of one direction of one connection, as a property value is written or read. */
struct FHostNetValueWriteContext
{
	FHostNetWriter& Writer;
	FHostNetNameWriter& Names;
	const IHostNetObjectResolver& Objects;
};

struct FHostNetValueReadContext
{
	FHostNetReader& Reader;
	FHostNetNameReader& Names;
	const IHostNetObjectResolver& Objects;
	// Where objects that both sides loaded from the map are looked up by name; none are found without it.
	const UWorld* World = nullptr;
};

/**
 * Property values on the wire. Struct fields marked NotReplicated are neither written nor read (the receiver keeps
 * its own) nor compared; arrays carry their length; objects travel as net ids, as their path when they live
 * outside any world (classes, assets), or as their actor's and their own name when both sides loaded them from the
 * map (net startup actors and their components).
 */
namespace HostNetCodec
{
	// The most elements a replicated array may have, as the engine's default limit.
	constexpr int32 MaxArrayNum = 2048;
	constexpr int32 MaxStringBytes = 65536;

	// Sets, maps and delegates do not replicate, nor does anything that holds one.
	bool IsSupported(const FProperty* Property);

	// Every element of the property (ArrayDim of them) at Value.
	void Write(const FHostNetValueWriteContext& Context, const FProperty* Property, const void* Value);
	// Reads into Value, which holds a live value of the property; false (with the reader's error set) on bad input.
	bool Read(const FHostNetValueReadContext& Context, const FProperty* Property, void* Value);
	// Compares as the wire sees the values: NotReplicated struct fields are skipped, NaN equals the same NaN.
	bool Identical(const FProperty* Property, const void* A, const void* B);

	// A replicated property's value against what the receiver last got (Previous): an array whose elements mostly
	// stayed travels as its length and the changed elements only.
	void WriteReplicated(const FHostNetValueWriteContext& Context, const FProperty* Property, const void* Value, const void* Previous);
	// Reads what WriteReplicated wrote over Value, which holds the receiver's current value.
	bool ReadReplicated(const FHostNetValueReadContext& Context, const FProperty* Property, void* Value);
}

/** A live value of one property in its own aligned memory, destroyed with the holder. */
class FHostNetPropertyValue
{
public:
	explicit FHostNetPropertyValue(const FProperty* InProperty);
	FHostNetPropertyValue(const FProperty* InProperty, const void* Source);
	~FHostNetPropertyValue();
	FHostNetPropertyValue(const FHostNetPropertyValue&) = delete;
	FHostNetPropertyValue& operator=(const FHostNetPropertyValue&) = delete;

	void* Get() const { return Data; }
	void CopyFrom(const void* Source);

private:
	const FProperty* Property;
	void* Data;
};

/** The parameters of one call of a function, each initialised, destroyed with the holder. */
class FHostNetFunctionParms
{
public:
	explicit FHostNetFunctionParms(const UFunction* InFunction);
	~FHostNetFunctionParms();
	FHostNetFunctionParms(const FHostNetFunctionParms&) = delete;
	FHostNetFunctionParms& operator=(const FHostNetFunctionParms&) = delete;

	void* Get() const { return Data; }

private:
	const UFunction* Function;
	void* Data;
};

namespace HostNetCodec
{
	// The parameters an RPC carries, in declaration order (no return value).
	TArray<FProperty*> GetCallParameters(const UFunction* Function);
}
