/*
 * Handlers of the buttons demo form. Publish registers the form's fields and handler methods under
 * string names. FormCreate draws the pictures that the face button and the effect button show. The
 * other handlers turn clicks, the mouse coming and going, the menu dropping down, menu choices,
 * and F5 and F6 into one line of text, which Report puts on ReportLabel.
 */
#include "buttons_form.h"

#include <algorithm>
#include <string>

#include "bitmap_class.h"
#include "canvas.h"
#include "colors.h"
#include "demo_pictures.h"
#include "keyboard.h"
#include "sysutils.h"

TButtonsDemoForm* ButtonsDemoForm = nullptr;

void TButtonsDemoForm::Publish(TPublisher<TButtonsDemoForm>& P) {
  using F = TButtonsDemoForm;
  P.Field("ChoiceMenu", &F::ChoiceMenu);
  P.Field("MenuButton", &F::MenuButton);
  P.Field("RepeatButton", &F::RepeatButton);
  P.Field("FaceList", &F::FaceList);
  P.Field("FaceButton", &F::FaceButton);
  P.Field("EffectButton", &F::EffectButton);
  P.Field("DockEdit", &F::DockEdit);
  P.Field("DockSpeed", &F::DockSpeed);
  P.Field("DockWindowed", &F::DockWindowed);
  P.Field("ReportLabel", &F::ReportLabel);
  P.Method("FormCreate", &F::FormCreate);
  P.Method("FormKeyDown", &F::FormKeyDown);
  P.Method("ButtonClick", &F::ButtonClick);
  P.Method("ButtonEnter", &F::ButtonEnter);
  P.Method("ButtonExit", &F::ButtonExit);
  P.Method("MenuDropDown", &F::MenuDropDown);
  P.Method("ChoiceClick", &F::ChoiceClick);
}

// The pictures are drawn here rather than stored in the form: a red disc
// at rest and a blue one pressed, each on white, which counts as nothing.
void TButtonsDemoForm::FormCreate(TObject*) {
  // A strip of 20 x 20 pictures, filled in this order: the red disc, then the blue.
  auto* strip = TObject::Create<Vyrcont::TVyrImageListItem>(20, 20);
  strip->Add(DemoDisc(20, clRed, clWhite).get(), nullptr);
  strip->Add(DemoDisc(20, clBlue, clWhite).get(), nullptr);
  FaceList->Add(strip);
  // The up state uses face (0, 0) and the down state (0, 1), the strip's two pictures in the order
  // they were added.
  FaceButton->SetButtonFaceIndex(Vyrgraph::TVyrButtonState::bsUp, Vyrbtn::VyrFaceIndex(0, 0));
  FaceButton->SetButtonFaceIndex(Vyrgraph::TVyrButtonState::bsDown, Vyrbtn::VyrFaceIndex(0, 1));
  // White is set as the transparent colour, so the discs' white ground does not show.
  FaceButton->SetTransColor(clWhite);

  // Every picture is square at the button's width; the same black-on-white disc serves as the mask
  // for all three pictures.
  const int side = EffectButton->GetWidth();
  auto mask = DemoDisc(side, clBlack, clWhite);
  EffectButton->Set3DPics(DemoDisc(side, clLime, clGreen).get(), DemoDisc(side, clGreen, clLime).get(),
                          DemoDisc(side, clSilver, clGray).get(), mask.get(), mask.get(), mask.get());
}

void TButtonsDemoForm::Report(const AnsiString& Text) { ReportLabel->SetCaption(Text); }

void TButtonsDemoForm::ButtonClick(TObject* Sender) {
  if (Sender == RepeatButton) {
    // The repeat button counts its clicks in repeats_; the pre-increment makes the first report
    // read 1.
    Report("Wiederholen: " + IntToStr(++repeats_));
    return;
  }
  auto* component = dynamic_cast_object<TComponent>(Sender);
  // Any other sender is named by its component name, or "?" when it is not a component.
  Report((component ? component->GetName() : AnsiString("?")) + " geklickt");
}

void TButtonsDemoForm::ButtonEnter(TObject* Sender) {
  if (auto* c = dynamic_cast_object<TComponent>(Sender)) Report(c->GetName() + ": Maus darauf");
}

void TButtonsDemoForm::ButtonExit(TObject* Sender) {
  if (auto* c = dynamic_cast_object<TComponent>(Sender)) Report(c->GetName() + ": Maus weg");
}

void TButtonsDemoForm::MenuDropDown(TObject*) { Report("Menü offen"); }

void TButtonsDemoForm::ChoiceClick(TObject* Sender) {
  auto* item = dynamic_cast_object<TMenuItem>(Sender);
  if (!item) return;
  std::string caption = item->GetCaption().str();
  // Drops every '&' accelerator marker, so "&Rot" is reported as "Rot".
  caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
  Report(AnsiString("Gewählt: ") + caption.c_str());
}

// F5 moves the edit right and widens it, F6 brings it back: the docked
// buttons go along.
void TButtonsDemoForm::FormKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F5) {
    // Each F5 moves the edit 10 pixels right and makes it 10 wider, so presses add up.
    DockEdit->SetBounds(DockEdit->GetLeft() + 10, DockEdit->GetTop(), DockEdit->GetWidth() + 10,
                        DockEdit->GetHeight());
    Report("Feld bei " + IntToStr(DockEdit->GetLeft()) + ", " + IntToStr(DockEdit->GetWidth()) + " breit");
    // Key is set to 0 so the key counts as handled and goes no further.
    Key = 0;
  } else if (Key == VK_F6) {
    // F6 puts the edit back at 12, 170, 150 x 21, however often F5 was pressed.
    DockEdit->SetBounds(12, 170, 150, 21);
    Report("Feld zurück");
    Key = 0;
  }
}
