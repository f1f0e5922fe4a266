#include "lists_form.h"

#include <cmath>
#include <memory>

#include "bitmap_class.h"
#include "canvas.h"
#include "colors.h"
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

namespace {

// A disc of Colour on white, Size pixels across.
std::unique_ptr<TBitmap> Disc(int Size, TColor Colour) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(Size, Size);
  TCanvas* canvas = bitmap->GetCanvas();
  canvas->GetBrush()->SetColor(clWhite);
  canvas->FillRect(TRect(0, 0, Size, Size));
  const double r = Size / 2.0 - 1;
  for (int y = 0; y < Size; ++y)
    for (int x = 0; x < Size; ++x)
      if (std::hypot(x + 0.5 - Size / 2.0, y + 0.5 - Size / 2.0) <= r) canvas->SetPixels(x, y, Colour);
  return bitmap;
}

}  // namespace

// The pictures are drawn here rather than stored in the form: four discs
// on white, which the boxes leave out (lboTransparentImages).
void TListsDemoForm::FormCreate(TObject*) {
  auto* strip = TObject::Create<Vyrcont::TVyrImageListItem>(16, 16);
  for (TColor colour : {clRed, clGreen, clBlue, clYellow}) strip->Add(Disc(16, colour).get(), nullptr);
  Pictures->Add(strip);
}

void TListsDemoForm::Report(const AnsiString& Text) { ReportLabel->SetCaption(Text); }

void TListsDemoForm::BoxChange(TObject* Sender) {
  if (Sender == ColorBox) Report("Farbe: " + ColorBox->GetText());
  if (Sender == ImageCombo) Report("Bild: " + ImageCombo->GetStringValue(ImageCombo->GetItemIndex()));
  if (Sender == FontBox) Report("Schrift: " + FontBox->GetSelectedFont());
  if (Sender == PictureList) Report("Liste: " + PictureList->GetStringValue(PictureList->GetItemIndex()));
}

void TListsDemoForm::ReportItemClick(TObject*) {
  Report("Menü: " + ColorBox->GetText() + ", " + ImageCombo->GetText() + ", " + FontBox->GetSelectedFont());
}

void TListsDemoForm::CloseItemClick(TObject*) { Close(); }
