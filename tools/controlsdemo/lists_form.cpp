/*
 * Registers the lists form's menu, image list, four boxes and label with the publisher by name,
 * fills the image list when the form is created, and writes each box change or menu choice into
 * the label.
 */
#include "lists_form.h"

#include <memory>

#include "bitmap_class.h"
#include "canvas.h"
#include "colors.h"
#include "demo_pictures.h"
#include "sysutils.h"

TListsDemoForm* ListsDemoForm = nullptr;

void TListsDemoForm::Publish(TPublisher<TListsDemoForm>& P) {
  using F = TListsDemoForm;
  P.Field("ListsMenu", &F::ListsMenu);
  P.Field("Pictures", &F::Pictures);
  P.Field("ColorBox", &F::ColorBox);
  P.Field("ImageCombo", &F::ImageCombo);
  P.Field("FontBox", &F::FontBox);
  P.Field("PictureList", &F::PictureList);
  P.Field("ReportLabel", &F::ReportLabel);
  P.Method("FormCreate", &F::FormCreate);
  P.Method("BoxChange", &F::BoxChange);
  P.Method("ReportItemClick", &F::ReportItemClick);
  P.Method("CloseItemClick", &F::CloseItemClick);
}

TListsDemoForm::TListsDemoForm(TComponent* AOwner) : TForm(AOwner) {}

// The pictures are drawn here rather than stored in the form: four discs
// on white, which the boxes leave out (lboTransparentImages).
void TListsDemoForm::FormCreate(TObject*) {
  // The strip holds 16 x 16 pictures, and the loop adds the discs in the order red, green, blue,
  // yellow.
  auto* strip = TObject::Create<Vyrcont::TVyrImageListItem>(16, 16);
  // DemoDisc returns a temporary owner, so its bitmap lives only until Add returns.
  for (TColor colour : {clRed, clGreen, clBlue, clYellow}) strip->Add(DemoDisc(16, colour, clWhite).get(), nullptr);
  Pictures->Add(strip);
}

void TListsDemoForm::Report(const AnsiString& Text) { ReportLabel->SetCaption(Text); }

// One handler serves all four boxes by comparing Sender. The two image boxes report the string
// value at their selected index, the colour box its text and the font box its selected font.
void TListsDemoForm::BoxChange(TObject* Sender) {
  if (Sender == ColorBox) Report("Farbe: " + ColorBox->GetText());
  if (Sender == ImageCombo) Report("Bild: " + ImageCombo->GetStringValue(ImageCombo->GetItemIndex()));
  if (Sender == FontBox) Report("Schrift: " + FontBox->GetSelectedFont());
  if (Sender == PictureList) Report("Liste: " + PictureList->GetStringValue(PictureList->GetItemIndex()));
}

void TListsDemoForm::ReportItemClick(TObject*) {
  // Reports three boxes at once and leaves the picture list out.
  Report("Menü: " + ColorBox->GetText() + ", " + ImageCombo->GetText() + ", " + FontBox->GetSelectedFont());
}

void TListsDemoForm::CloseItemClick(TObject*) { Close(); }
