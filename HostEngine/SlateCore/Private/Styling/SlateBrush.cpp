/*
 * Compares brushes field by field, checking the UV region's validity flag explicitly as well as
 * the region itself.
 */
#include "Styling/SlateBrush.h"

bool FSlateBrush::operator==(const FSlateBrush& Other) const
{
	return ImageSize == Other.ImageSize && Margin == Other.Margin && TintColor == Other.TintColor && DrawAs == Other.DrawAs
		&& Tiling == Other.Tiling && ResourceObject == Other.ResourceObject && ResourceName == Other.ResourceName
		&& UVRegion == Other.UVRegion && UVRegion.bIsValid == Other.UVRegion.bIsValid;
}
