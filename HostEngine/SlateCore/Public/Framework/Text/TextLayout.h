#pragma once

#include "CoreMinimal.h"

namespace ETextJustify
{
	// Where each line of a text sits across the width its widget was given.
	enum Type
	{
		Left,
		Center,
		Right,
	};
}
