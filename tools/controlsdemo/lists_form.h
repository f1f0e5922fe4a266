// The fourth form: the component library's lists (a colour list with the
// colour dialog behind a right click, an image combo box and an image list
// box over a small image list, a font list with its example window), its
// own main menu and a label that reports every choice, to drive by keys and
// mouse in a real window.
#pragma once

#include "forms.h"
#include "menus.h"
#include "vyrcont.h"
#include "vyrextcs.h"
#include "vyrstdcs.h"

class TListsDemoForm : public TForm {
  MORVANT_COMPONENT(TListsDemoForm, TForm)
 public:
  explicit TListsDemoForm(TComponent* AOwner);

  TMainMenu* ListsMenu = nullptr;
  Vyrcont::TVyrImageList* Pictures = nullptr;
  Vyrextcs::TVyrColorComboBox* ColorBox = nullptr;
  Vyrextcs::TVyrImageComboBox* ImageCombo = nullptr;
  Vyrextcs::TVyrFontComboBox* FontBox = nullptr;
  Vyrextcs::TVyrImageListBox* PictureList = nullptr;
  Vyrstdcs::TVyrLabel* ReportLabel = nullptr;

 private:
  void FormCreate(TObject* Sender);
  void BoxChange(TObject* Sender);
  void ReportItemClick(TObject* Sender);
  void CloseItemClick(TObject* Sender);
  void Report(const AnsiString& Text);
};

extern TListsDemoForm* ListsDemoForm;
