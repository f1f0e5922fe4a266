// The published properties of the image boxes. A list of the global
// container goes as "Internal" (see DefineProperties), the rows of an
// images-only box and the style its options decide are not written.
#include "classregistry.h"
#include "vyrcont.h"
#include "vyrextcs.h"

namespace Vyrextcs {

namespace {

// What both boxes publish of their own; C is the box class B publishes.
template <class C, class B>
void PublishImageBox(TPublisher<B>& P) {
  P.Integer("DefaultItem", &C::GetDefaultItem, &C::SetDefaultItem, -1);
  // A character: one letter, written only when it is not the bar; a longer
  // text gives its first letter, an empty one changes nothing.
  P.String(
       "Delimiter", [](C* c) { return AnsiString(c->GetDelimiter()); },
       [](C* c, const AnsiString& v) {
         if (!v.IsEmpty()) c->SetDelimiter(v[1]);
       })
      .Stored([](C* c) { return c->GetDelimiter() != '|'; });
  P.Object("Font3D", &C::GetFont3D);
  P.Component("ImageList", &C::GetImageList, &C::SetImageList).Stored([](C* c) {
    return c->GetImageList() && !Vyrcont::VyrIsGlobalIdent(c->GetImageList());
  });
  P.Bool("ImagesOnly", &C::GetImagesOnly, &C::SetImagesOnly, false);
  P.Integer("ListIndex", &C::GetListIndex, &C::SetIndex, 0);
  P.Object("Layout", &C::GetLayout);
  P.Bool("Multiline", &C::GetMultiline, &C::SetMultiline, false);
  P.Set("Options", &C::GetOptions, &C::SetOptions,
        {"lboImageListOrder", "lboCheckImageNr", "lboCalcHeight", "lboTransparentImages"}, 3);
}

}  // namespace

void TVyrCustomImageListBox::Publish(TPublisher<TVyrCustomImageListBox>&) {}

void TVyrImageListBox::Publish(TPublisher<TVyrImageListBox>& P) {
  using L = TVyrCustomImageListBox;
  // Options decide it.
  P.Enum("Style", &TCustomListBox::GetStyle, &TCustomListBox::SetStyle,
         {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable"}, lbOwnerDrawFixed)
      .Stored(false);
  P.Strings("Items", &TCustomListBox::GetItems).Stored([](L* l) { return !l->GetImagesOnly(); });
  PublishImageBox<L>(P);
  P.Bool("Transparent", &L::GetTransparent, &L::SetTransparent, false);
}

void TVyrCustomImageComboBox::Publish(TPublisher<TVyrCustomImageComboBox>&) {}

void TVyrImageComboBox::Publish(TPublisher<TVyrImageComboBox>& P) {
  using C = TVyrCustomImageComboBox;
  Vyrcombo::PublishComboBase(P);
  P.Enum("Style", &TCustomComboBox::GetStyle, &TCustomComboBox::SetStyle,
         {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"}, csOwnerDrawFixed)
      .Stored(false);
  P.Strings("Items", &TCustomComboBox::GetItems).Stored([](C* c) { return !c->GetImagesOnly(); });
  PublishImageBox<C>(P);
}

}  // namespace Vyrextcs
