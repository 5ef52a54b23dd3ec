#pragma once

#include "CoreTypes.h"

/**
 * A packet is the byte length of what follows (a varint), then its messages, each a type byte and its fields:
 *   OpenActor       actor id, class path (name), role on the receiver (byte), location and rotation (6 floats)
 *   AddSubobject    actor id, object id, class path (name), object name (name)
 *   RemoveSubobject object id
 *   UpdateActor     actor id, role flag (byte) [role byte], block count, then per block: object id, property count,
 *                   then per property: its index in the class's replicated properties (strictly rising) and value
 *                   (an array starts with a form byte: 0 the whole array, 1 its length and the changed elements,
 *                   each as index and element)
 *   CloseActor      actor id
 *   Call            object id, class path of the function's owner (name), function name (name), parameters
 * A server sends all of them; a client sends only Call.
 */
enum class EHostNetMessage : uint8
{
	OpenActor = 1,
	AddSubobject = 2,
	RemoveSubobject = 3,
	UpdateActor = 4,
	CloseActor = 5,
	Call = 6,
};
