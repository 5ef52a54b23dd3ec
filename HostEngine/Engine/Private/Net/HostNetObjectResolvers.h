/*
 * Translates between objects and network ids for the code that reads properties and call
 * parameters, once from a server's view and once from a client's. Both resolvers only hold
 * references to tables owned elsewhere, so they must not outlive them and they see later changes.
 * An object without an id gives 0, and an unknown id gives null.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/NetDriver.h"
#include "Net/HostNetConnectionState.h"
#include "Net/HostNetPropertyCodec.h"

/** A server's view for one connection: only the objects announced to it have ids. */
class FHostServerObjectResolver final : public IHostNetObjectResolver
{
public:
	FHostServerObjectResolver(const UNetDriver& InDriver, const FHostNetConnectionState& InState) : Driver(InDriver), State(InState) {}

	virtual uint32 GetNetIdForObject(const UObject* Object) const override
	{
		return State.SentNetIds.FindRef(TWeakObjectPtr<UObject>(const_cast<UObject*>(Object)));
	}

	virtual UObject* GetObjectForNetId(uint32 NetId) const override
	{
		UObject* Object = Driver.FindServerObject(NetId);
		/* The driver may know an id that this connection was never told about; such an id resolves
		   to null. */
		return Object != nullptr && State.SentNetIds.Contains(TWeakObjectPtr<UObject>(Object)) ? Object : nullptr;
	}

private:
	const UNetDriver& Driver;
	const FHostNetConnectionState& State;
};

/** A client's view: the objects its server announced, by the server's ids. */
class FHostClientObjectResolver final : public IHostNetObjectResolver
{
public:
	FHostClientObjectResolver(const TMap<uint32, FHostReceivedObject>& InObjects, const TMap<TWeakObjectPtr<UObject>, uint32>& InNetIds)
		: Objects(InObjects), NetIds(InNetIds)
	{
	}

	virtual uint32 GetNetIdForObject(const UObject* Object) const override
	{
		return NetIds.FindRef(TWeakObjectPtr<UObject>(const_cast<UObject*>(Object)));
	}

	virtual UObject* GetObjectForNetId(uint32 NetId) const override
	{
		const FHostReceivedObject* Entry = Objects.Find(NetId);
		/* An entry can be present without an object, for instance once the object has been
		   destroyed. */
		return Entry != nullptr ? Entry->Object.Get() : nullptr;
	}

private:
	const TMap<uint32, FHostReceivedObject>& Objects;
	const TMap<TWeakObjectPtr<UObject>, uint32>& NetIds;
};
