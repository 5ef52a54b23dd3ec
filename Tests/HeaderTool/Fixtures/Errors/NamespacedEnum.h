/*
 * UENUM stands on a namespace that wraps a plain enum.
 */
#pragma once
#include "NamespacedEnum.generated.h"

UENUM()
namespace EOldStyle
{
	enum Type
	{
		A,
	};
}
