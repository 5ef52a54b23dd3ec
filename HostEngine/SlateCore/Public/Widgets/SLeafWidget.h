#pragma once

#include "CoreMinimal.h"
#include "Widgets/SWidget.h"

// A widget without children: it paints itself only.
class SLATECORE_API SLeafWidget : public SWidget
{
public:
	FChildren* GetChildren() override;

protected:
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
};
