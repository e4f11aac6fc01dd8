/*
 * Answers WM_GETOBJECT for buttons, links, list boxes and named controls, so that screen readers
 * get a fitting name, role and rows. AnswerButton and AnswerList serve a caller that handles the
 * message itself, while NameControl installs a subclass that does so. All three lead to Answer,
 * which wraps the platform's standard object in an Object and passes that to the client under COM
 * reference counting. An Object keeps no copy of the list's rows or selection but asks the window
 * when called. A result of 0 means that no object was given; NamedProc then passes the message on
 * to the default handling.
 */
#include "Accessible.h"

#include <ole2.h>
// After ole2.h, which it needs.
#include <oleacc.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <utility>

namespace accessible {
namespace {

// Gives the client a new BSTR, which the client frees. An empty text still yields a non-null BSTR,
// so null here means that memory ran out.
HRESULT Text(const std::wstring& text, BSTR* out) {
  if (out == nullptr)
    return E_POINTER;
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT Number(LONG value, VARIANT* out) {
  if (out == nullptr)
    return E_POINTER;
  VariantInit(out);
  out->vt = VT_I4;
  out->lVal = value;
  return S_OK;
}

// The child a VARIANT names: CHILDID_SELF (0), a row from 1, or -1 for a
// VARIANT that names none.
LONG ChildOf(const VARIANT& child) {
  return child.vt == VT_I4 ? child.lVal : -1;
}

std::wstring WindowText(HWND window) {
  // The extra character is room for the terminating null that GetWindowTextW writes. For "Save"
  // the buffer has 5 characters, 4 are reported as copied, and the resize cuts the text to those
  // 4.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The object for a control's client area: the name and role it is given,
// for a list its rows, and for a button its press. Everything else about
// the control itself comes from the platform's standard object (`inner`).
// COM deletes it through Release alone, never through the interface: the
// interface has no virtual destructor, and needs none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class Object final : public IAccessible {
 public:
  // The kind decides where the name comes from: kButton and kLink read the window's current text,
  // kList and kNamed use the name given. Only kList has rows.
  enum class Kind { kButton, kLink, kList, kNamed };

  // Takes over the caller's reference to `inner`, which the destructor releases.
  Object(HWND window, IAccessible* inner, Kind kind, std::wstring name,
         std::function<std::wstring(size_t)> rows, LONG role = 0)
      : window_(window),
        inner_(inner),
        kind_(kind),
        name_(std::move(name)),
        rows_(std::move(rows)),
        role_(role) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    if (out == nullptr)
      return E_POINTER;
    // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three
    // ids. The reference added here belongs to the client.
    if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, __uuidof(IDispatch)) ||
        IsEqualIID(id, __uuidof(IAccessible))) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    // `left` is a local copy because no member may be read once the object is deleted.
    if (left == 0)
      delete this;
    return static_cast<ULONG>(left);
  }

  // IDispatch: screen readers call IAccessible's methods directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count == nullptr)
      return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return inner_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (count == nullptr)
      return E_POINTER;
    *count = kind_ == Kind::kList ? Rows() : 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    if (out == nullptr)
      return E_POINTER;
    *out = nullptr;
    // Rows are simple elements of the list, with no object of their own.
    return IsRow(child) ? S_FALSE : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // A button's text is read at each call, so a caption changed later is reported without a new
    // object.
    if (ChildOf(child) == CHILDID_SELF)
      return Text(kind_ == Kind::kList || kind_ == Kind::kNamed ? name_ : WindowText(window_),
                  name);
    // Child 1 is row 0 for the callback. `rows_` is empty for the other kinds, and calling an
    // empty std::function throws, so IsRow has to come first.
    if (IsRow(child))
      return Text(rows_(static_cast<size_t>(ChildOf(child) - 1)), name);
    return E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return Self(child) ? inner_->get_accValue(child, value) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    return Self(child) ? inner_->get_accDescription(child, text) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    // A named control without a role of its own, and any child inside it, keeps the platform's
    // role. The checks for kNamed come first because the code after them takes whatever is neither
    // list nor link for a push button.
    if (kind_ == Kind::kNamed && (role_ == 0 || ChildOf(child) != CHILDID_SELF))
      return inner_->get_accRole(child, role);
    if (kind_ == Kind::kNamed)
      return Number(role_, role);
    if (ChildOf(child) == CHILDID_SELF)
      return Number(kind_ == Kind::kList   ? ROLE_SYSTEM_LIST
                    : kind_ == Kind::kLink ? ROLE_SYSTEM_LINK
                                           : ROLE_SYSTEM_PUSHBUTTON,
                    role);
    if (IsRow(child))
      return Number(ROLE_SYSTEM_LISTITEM, role);
    return E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (Self(child))
      return inner_->get_accState(child, state);
    if (!IsRow(child))
      return E_INVALIDARG;
    const LONG row = ChildOf(child) - 1;
    LONG value = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_MULTISELECTABLE |
                 STATE_SYSTEM_EXTSELECTABLE | STATE_SYSTEM_FOCUSABLE;
    // LB_GETSEL gives a positive value for a selected row, 0 for an unselected one and the
    // negative LB_ERR on failure, so the comparison also leaves out errors.
    if (SendMessageW(window_, LB_GETSEL, static_cast<WPARAM>(row), 0) > 0)
      value |= STATE_SYSTEM_SELECTED;
    // The caret row counts as focused only while the list itself has the keyboard focus; the list
    // box keeps a caret index without it too.
    if (GetFocus() == window_ && SendMessageW(window_, LB_GETCARETINDEX, 0, 0) == row)
      value |= STATE_SYSTEM_FOCUSED;
    return Number(value, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return Self(child) ? inner_->get_accHelp(child, help) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return Self(child) ? inner_->get_accHelpTopic(file, child, topic) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
    return Self(child) ? inner_->get_accKeyboardShortcut(child, keys) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (kind_ != Kind::kList || GetFocus() != window_)
      return inner_->get_accFocus(focus);
    const LRESULT caret = SendMessageW(window_, LB_GETCARETINDEX, 0, 0);
    // Turns the caret's index into a child id: caret 2 is child 3. With no valid caret row, as in
    // an empty list, the list itself is reported as focused.
    return Number(caret >= 0 && caret < Rows() ? static_cast<LONG>(caret) + 1 : CHILDID_SELF,
                  focus);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return inner_->get_accSelection(selection);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    // The same kinds are handled in accDoDefaultAction; the two conditions have to stay alike, so
    // that the action named here is the one carried out there.
    if ((kind_ == Kind::kButton || kind_ == Kind::kLink) && ChildOf(child) == CHILDID_SELF)
      return Text(kind_ == Kind::kLink ? L"Jump" : L"Press", action);
    return Self(child) ? inner_->get_accDefaultAction(child, action) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return Self(child) ? inner_->accSelect(flags, child) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* x, LONG* y, LONG* width, LONG* height,
                                        VARIANT child) override {
    if (Self(child))
      return inner_->accLocation(x, y, width, height, child);
    if (!IsRow(child))
      return E_INVALIDARG;
    if (x == nullptr || y == nullptr || width == nullptr || height == nullptr)
      return E_POINTER;
    RECT rect{};
    if (SendMessageW(window_, LB_GETITEMRECT, static_cast<WPARAM>(ChildOf(child) - 1),
                     reinterpret_cast<LPARAM>(&rect)) == LB_ERR)
      return E_FAIL;
    // LB_GETITEMRECT gives client coordinates, while accLocation reports screen coordinates and a
    // size. The RECT is mapped as two points: a row at (0, 32)-(200, 48) in a client area whose
    // origin is at (100, 300) gives x 100, y 332, width 200 and height 16.
    MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    *x = rect.left;
    *y = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return Self(start) ? inner_->accNavigate(direction, start, end) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    return inner_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if ((kind_ == Kind::kButton || kind_ == Kind::kLink) && ChildOf(child) == CHILDID_SELF) {
      // Posted, so that a box the click opens does not hold the caller.
      PostMessageW(window_, BM_CLICK, 0, 0);
      return S_OK;
    }
    return Self(child) ? inner_->accDoDefaultAction(child) : DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  // Being private, it also keeps an Object from being created on the stack or deleted by other
  // code.
  ~Object() { inner_->Release(); }

  LONG Rows() const {
    // Asked anew each time, since rows can come and go while a client holds the object. LB_ERR is
    // negative and counts as no rows.
    const LRESULT count = SendMessageW(window_, LB_GETCOUNT, 0, 0);
    return count > 0 ? static_cast<LONG>(count) : 0;
  }
  bool Self(const VARIANT& child) const { return ChildOf(child) == CHILDID_SELF; }
  bool IsRow(const VARIANT& child) const {
    // A VARIANT that names no child gives -1 and fails the range check, as does the id of a row
    // that has since been removed.
    const LONG id = ChildOf(child);
    return kind_ == Kind::kList && id >= 1 && id <= Rows();
  }

  HWND window_;
  IAccessible* inner_;
  Kind kind_;
  std::wstring name_;
  std::function<std::wstring(size_t)> rows_;
  LONG role_;  // kNamed: the role given, 0 for the platform's
  // The first reference belongs to the creator; Answer gives it up.
  LONG references_ = 1;
};
#pragma GCC diagnostic pop

LRESULT Answer(HWND window, WPARAM wparam, LPARAM lparam, Object::Kind kind, std::wstring name,
               std::function<std::wstring(size_t)> rows, LONG role = 0) {
  // Only the low 32 bits hold the object id. OBJID_CLIENT is -4, and the casts yield -4 whether
  // the upper half of a 64-bit LPARAM is filled with ones or zeros.
  if (static_cast<LONG>(static_cast<DWORD>(lparam)) != OBJID_CLIENT)
    return 0;
  IAccessible* inner = nullptr;
  if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&inner))) ||
      inner == nullptr)
    return 0;
  // From here on the Object owns `inner`, so Answer must not release it.
  auto* object = new Object(window, inner, kind, std::move(name), std::move(rows), role);
  const LRESULT answer = LresultFromObject(__uuidof(IAccessible), wparam, object);
  // LresultFromObject keeps its own reference when it succeeds, and the object lives on for the
  // client. When it fails, this drops the last reference and frees the object together with
  // `inner`.
  object->Release();
  // A failure comes back as an error code rather than a positive value; it is turned into 0, the
  // same result as for an object id that is not handled.
  return answer > 0 ? answer : 0;
}

// What NameControl gives a control.
struct Naming {
  std::wstring name;
  // 0 keeps the role that the platform gives the control.
  LONG role;
};

// The subclass of a control named by NameControl; `data` is its Naming.
LRESULT CALLBACK NamedProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                           DWORD_PTR data) {
  const auto* naming = reinterpret_cast<const Naming*>(data);
  // The object gets its own copy of the name, because a client may still hold it after the control
  // and its Naming are gone. No row callback is needed: only kList calls it.
  if (message == WM_GETOBJECT) {
    if (const LRESULT answer =
            Answer(window, wparam, lparam, Object::Kind::kNamed, naming->name, {}, naming->role))
      return answer;
  } else if (message == WM_NCDESTROY) {
    // WM_NCDESTROY is the last message a window gets, so the Naming can go here. The subclass is
    // removed first, by the same procedure and id that NameControl used, and `naming` is not
    // touched afterwards.
    RemoveWindowSubclass(window, &NamedProc, 1);
    delete naming;
  }
  return DefSubclassProc(window, message, wparam, lparam);
}

}  // namespace

LRESULT AnswerButton(HWND button, WPARAM wparam, LPARAM lparam, bool link) {
  // Name and row callback stay empty: both kinds take their name from the window text and have no
  // rows.
  return Answer(button, wparam, lparam, link ? Object::Kind::kLink : Object::Kind::kButton, {}, {});
}

LRESULT AnswerList(HWND list, WPARAM wparam, LPARAM lparam, const std::wstring& name,
                   std::function<std::wstring(size_t row)> row_text) {
  // The callback is stored in the object and called whenever a client asks for a row's name, which
  // can be long after this returns. Whatever it refers to has to live as long as the object.
  return Answer(list, wparam, lparam, Object::Kind::kList, name, std::move(row_text));
}

void NameControl(HWND control, std::wstring name, LONG role) {
  // The Naming belongs to the subclass from here on, and NamedProc deletes it. Call this on the
  // thread that owns the control, since window subclassing does not work across threads.
  SetWindowSubclass(control, &NamedProc, 1,
                    reinterpret_cast<DWORD_PTR>(new Naming{std::move(name), role}));
}

}  // namespace accessible
