-- The screens are templates in Resources: these open one, find its parts and make its buttons.

local Ui = {}

local accentOn = Color.New(0.98, 0.72, 0.32, 1)
local accentOff = Color.New(0.45, 0.48, 0.56, 1)

--- A copy of the template "<name>.template", under the parent object when one is given.
function Ui.Open(name, parent)
    -- By its full file name: a material or a model may have the same name.
    local template = Engine.Resources.Load(name .. ".template")
    assert(template, "there is no template " .. name)
    local object = parent and template:Instantiate(parent.transform, false) or template:Instantiate()
    object.name = name
    return object
end

--- The object at the path below the root.
function Ui.Find(root, path)
    local transform = root.transform:Find(path)
    assert(transform, root.name .. " has no " .. path)
    return transform.sceneObject
end

function Ui.Text(root, path)
    return Ui.Find(root, path):GetComponent(Engine.UI.Text)
end

--- A button with the label under the parent; a click calls the function with the button.
function Ui.Button(parent, label, onClick)
    local button = Ui.Open("Button", parent)
    button.name = label
    Ui.Text(button, "Label").text = label
    LuaUIEventListener.SetOnClick(button, function() onClick(button) end)
    return button
end

--- Stretches the object over its parent.
function Ui.Fill(object)
    local rect = object:GetComponent(Engine.RectTransform)
    rect.anchorMin = Vector2.New(0, 0)
    rect.anchorMax = Vector2.New(1, 1)
    rect.sizeDelta = Vector2.New(0, 0)
    rect.anchoredPosition = Vector2.New(0, 0)
    return object
end

--- Lights the button's accent while its switch is on.
function Ui.SetLit(button, on)
    Ui.Find(button, "Accent"):GetComponent(Engine.UI.Image).color = on and accentOn or accentOff
end

--- A button that switches something on and off; the function gets the new state.
function Ui.Switch(parent, label, on, onChange)
    local state = on
    local button = Ui.Button(parent, label, function(self)
        state = not state
        Ui.SetLit(self, state)
        onChange(state)
    end)
    Ui.SetLit(button, state)
    return button
end

return Ui
