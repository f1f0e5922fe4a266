// The hosting half of the containers form: the picture under the scroll
// box, the form its display hosts and the tab control's two forms.
#include "containers_form.h"

#include "bitmap_class.h"
#include "canvas.h"
#include "colors.h"
#include "stdctrls_edit.h"
#include "stdctrls_label.h"

namespace {

// A form owned by Owner with a caption, a colour and one edit.
TForm* SmallForm(TComponent* Owner, const char* Name, const char* Caption, TColor Color) {
  auto* form = TObject::Create<TForm>(Owner);
  form->SetName(Name);
  form->SetCaption(Caption);
  form->SetBorderStyle(bsNone);
  form->SetColor(Color);
  form->SetClientWidth(170);
  form->SetClientHeight(80);
  auto* label = TObject::Create<TLabel>(form);
  label->SetParent(form);
  label->SetBounds(10, 10, 150, 16);
  label->SetCaption(Caption);
  auto* edit = TObject::Create<TEdit>(form);
  edit->SetParent(form);
  edit->SetName(AnsiString(Name) + "Edit");
  edit->SetText("");
  edit->SetBounds(10, 34, 150, 22);
  return form;
}

}  // namespace

// The picture is drawn here rather than stored in the form: diagonal
// stripes under a grid, so that a wrongly placed copy shows at once.
void TContainersDemoForm::SetUpHosting() {
  TBitmap picture;
  picture.SetSize(PicturePanel->GetWidth(), PicturePanel->GetHeight());
  TCanvas* canvas = picture.GetCanvas();
  for (int y = 0; y < picture.GetHeight(); ++y)
    for (int x = 0; x < picture.GetWidth(); ++x) {
      const bool stripe = ((x + y) / 12) % 2 == 0;
      const bool grid = x % 40 == 0 || y % 40 == 0;
      canvas->SetPixels(x, y, grid ? clNavy : stripe ? TColor(RGB(170, 210, 240)) : TColor(RGB(240, 230, 170)));
    }
  auto* item = TObject::Create<Vyrcont::TVyrBitmapListItem>(nullptr);
  item->SetBitmap(&picture);
  Pictures->Add(item);
  PicturePanel->SetImageList(Pictures);

  Display->AddForm(SmallForm(Display, "Gast", "Gehostetes Formular", clInfoBk), true);
  Tabs->AddForm(SmallForm(Tabs, "Erste", "Erste Seite", TColor(RGB(192, 220, 192))), false);
  Tabs->AddForm(SmallForm(Tabs, "Zweite", "Zweite Seite", TColor(RGB(166, 202, 240))), false);
  Tabs->SetActiveFormIndex(0);
  // Activation from the program may pass the change event by.
  TabsChange(Tabs);
}

void TContainersDemoForm::TabsChange(TObject*) {
  TCustomForm* active = Tabs->GetActiveForm();
  Report(rfTabs, active ? "Aktiv: " + active->GetCaption() : AnsiString("Aktiv: keine"));
}
